#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/GraphicalButton.h"

namespace Vornel::UI {

enum class TextStyle { Display, Title, Heading, Body, Label, Caption };
enum class ButtonStyle { Primary, Secondary, Danger };
enum class IconKind { Grant, Reputation, Feed, Cells };
enum class BubbleSide { Left, Right };

// The pieces every screen of the game is built from, in the look of Theme.h: rounded panels with
// their soft shadow, the grey scrim, buttons of three kinds, labels in the type scale, a title
// bar with a close button, icons, and the speech bubble of the dialogue. Each builds under a
// parent and hands back what its caller wires or fills in; positions are in canvas units.
class GameUiKit {
public:
    struct Panel {
        // Place and animate the panel through this: it carries the shadow and the body.
        Engine::RectTransform* root = nullptr;
        // The white face; content goes under it.
        Engine::Image* body = nullptr;
    };
    struct TitleBar {
        Engine::Text* title = nullptr;
        // None when the bar was asked for without one.
        Engine::Button* close = nullptr;
    };
    struct SpeechBubble {
        Engine::RectTransform* root = nullptr;
        Engine::Image* bubble = nullptr;
        Engine::Text* text = nullptr;
        Engine::Node* namePlate = nullptr;
        Engine::Text* namePlateText = nullptr;
    };

    GameUiKit() = delete;

    // A sprite of the game's art by resource path: a sliced data asset when one is there, else the
    // picture itself.
    static Engine::Sprite* Art(const std::string& path);

    // A bare rectangle under the parent.
    static Engine::RectTransform& Rect(Engine::Node& parent, const std::string& name, glm::vec2 anchorMin,
                                       glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size);
    // A rectangle over the whole parent, inset by the margins.
    static Engine::RectTransform& Fill(Engine::Node& parent, const std::string& name, float left = 0.0f,
                                       float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    // A rounded panel of the given size, centred at position in its parent.
    static Panel MakePanel(Engine::Node& parent, const std::string& name, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f},
                           Engine::Color face = Engine::Color::White());
    // A full-screen overlay in the colour; it catches presses when blocking.
    static Engine::Image* Scrim(Engine::Node& parent, const std::string& name, Engine::Color color, bool blocking);
    static Engine::Text* Label(Engine::Node& parent, const std::string& name, const std::string& text, TextStyle style,
                               Engine::Color color, Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter);
    // A label filling its parent, inset by the margins.
    static Engine::Text* FillLabel(Engine::Node& parent, const std::string& name, const std::string& text, TextStyle style,
                                   Engine::Color color, Engine::TextAlignment alignment, float left = 0.0f,
                                   float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
    // A button with its caption, centred at position; pressed it goes one shade darker.
    static Qev::UI::GraphicalButton* MakeButton(Engine::Node& parent, const std::string& name, const std::string& caption,
                                                ButtonStyle style, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f});
    // A title along the top of a panel's body, with a round close button at its right when asked.
    static TitleBar MakeTitleBar(Engine::Node& body, const std::string& title, bool withClose);
    static Engine::Image* Icon(Engine::Node& parent, const std::string& name, const std::string& art,
                               glm::vec2 position, float size = 96.0f);
    static Engine::Image* Icon(Engine::Node& parent, IconKind kind, glm::vec2 position, float size = 96.0f);
    // A round badge: a ring of panel white round a coloured disc with an icon on it.
    static Engine::RectTransform& Badge(Engine::Node& parent, const std::string& name, const std::string& art,
                                        Engine::Color disc, glm::vec2 position, float diameter);
    // A speech bubble of the dialogue, anchored to the bottom of the parent on its side, with a
    // name plate over its top corner and its tail at the bottom.
    static SpeechBubble MakeSpeechBubble(Engine::Node& parent, const std::string& name, BubbleSide side, glm::vec2 size,
                                         float bottomMargin);

    // Makes the rect a vertical list that scrolls when its rows do not fit; the rows go under the
    // returned content, which grows downwards from the top.
    static Engine::RectTransform& ScrollList(Engine::RectTransform& view, float spacing);

    // A nine-sliced picture of the kit's art on the node, tinted.
    static Engine::Image* Sliced(Engine::Node& node, const char* art, Engine::Color color);

    // A selectable's face colour in every state but pressed (and disabled), and its pressed shade.
    static void Tint(Engine::Selectable& selectable, Engine::Color face, Engine::Color pressed);

    static int SizeOf(TextStyle style);
    static bool IsBold(TextStyle style);
    static const char* ArtOf(IconKind kind);
};

}  // namespace Vornel::UI
