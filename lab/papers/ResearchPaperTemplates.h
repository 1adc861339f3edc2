#pragma once

#include "engine/core/Node.h"

namespace Vornel::Lab::Papers {

// The research-paper screen as an object template, on the menus' shared frame without tabs: the
// cells to write about, the three journals, and the review with its stars and reviewers' comments
// (or the notice of a paper out of time). Art lives under Data/Journals/Art.
class ResearchPaperTemplates {
public:
    static constexpr const char* kResearchPaperUI = "ResearchPaperUI";
    static constexpr int kCommentSlots = 4;

    ResearchPaperTemplates() = delete;

    static void BuildResearchPaperUI(Engine::Node& root);
};

}  // namespace Vornel::Lab::Papers
