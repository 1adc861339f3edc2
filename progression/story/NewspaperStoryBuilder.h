#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "progression/story/BaseStoryController.h"

namespace Vornel::Story {

// A newspaper (or journal) page: a title picked from the paper's names, then line 0 of the story as
// the sub-heading, line 1 as the article and, for news, line 2 as the quote. Taps do nothing: the
// page closes through its button.
class NewspaperStoryBuilder : public BaseStoryController {
public:
    // Authoring limits of the page.
    static constexpr int MAX_SUBHEADING_CHAR = 40;
    static constexpr int MAX_ARTICLE_CHAR = 120;
    static constexpr int MAX_QUOTE_CHAR = 30;
    static constexpr int MINIMUM_STORY_TEXT = 3;

    NewspaperStoryBuilder() = default;
    ~NewspaperStoryBuilder() override = default;

    void BuildStory(const StoryData& data, Staff::StaffDialogueRenderer* renderer) override;
    void ShowNextDialougue() override {}
    void OnContinueButtonPressed() override;

    Engine::Ref<Engine::Text> titleText{};
    Engine::Ref<Engine::Text> subHeaderText{};
    Engine::Ref<Engine::Text> mainBodyText{};
    Engine::Ref<Engine::Text> quoteHeaderText{};
    std::vector<std::string> newsPaperTitles{};
    // Scene wiring: the quote's box, shown for news only; the edition line under the title.
    Engine::Ref<Engine::Node> quoteBox{};
    Engine::Ref<Engine::Text> editionText{};
};

}  // namespace Vornel::Story
