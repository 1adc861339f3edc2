/*
 * Holds the advertising client in use and implements the local one, which draws a placeholder
 * panel where an advert would play. Control runs from Initialize to IsReady, which starts and then
 * checks a simulated load, and on to Show, which builds the panel and ties both of its buttons to
 * one shared ending step. That step destroys the panel and hands the result to the caller. While
 * panel_ is set, IsReady answers false and a second Show reports Failed.
 */
#include "engine/services/AdsClient.h"

#include "engine/core/Console.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// The static is built on the first call, so no other file's start-up order matters. Returning the
// pointer by reference lets Provide swap the client in place.
std::unique_ptr<AdsClient>& Current() {
    static std::unique_ptr<AdsClient> client = std::make_unique<LocalAdsClient>();
    return client;
}

// Passed as the first three arguments of each Set call below, so positions are offsets from the
// parent's centre.
constexpr glm::vec2 kCentre{0.5f, 0.5f};

Text* PanelLabel(Node& parent, const std::string& name, const std::string& text, int size, FontStyle style, Color color,
                 glm::vec2 position, glm::vec2 extent) {
    Node* node = parent.AddChild(name);
    RectTransform::Of(*node).Set(kCentre, kCentre, kCentre, position, extent);
    auto* label = node->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->fontStyle = style;
    label->color = color;
    label->alignment = TextAlignment::MiddleCenter;
    // A caption covers its whole button, so the text steps aside and leaves presses to the image
    // behind it.
    label->raycastTarget = false;
    return label;
}

Button* PanelButton(Node& parent, const std::string& name, const std::string& caption, Color face, Color ink,
                    glm::vec2 position) {
    Node* node = parent.AddChild(name);
    RectTransform::Of(*node).Set(kCentre, kCentre, kCentre, position, {340.0f, 128.0f});
    auto* image = node->AddComponent<Image>();
    image->color = face;
    auto* button = node->AddComponent<Button>();
    button->targetGraphic = image;
    PanelLabel(*node, "Caption", caption, 40, FontStyle::Bold, ink, {0.0f, 0.0f}, {340.0f, 128.0f});
    return button;
}

}  // namespace

AdsClient& AdsClient::Get() { return *Current(); }

// Assigning destroys the previous client, so a reference obtained from Get must not be kept across
// this call.
void AdsClient::Provide(std::unique_ptr<AdsClient> client) {
    Current() = client ? std::move(client) : std::make_unique<LocalAdsClient>();
}

// The match is exact and case-sensitive: "fails" gives Fails, while "Fails" falls through to
// Works.
LocalAdsClient::Behaviour LocalAdsClient::BehaviourFromSetting(const std::string& value) {
    if (value == "fails") return Behaviour::Fails;
    if (value == "never") return Behaviour::NeverReady;
    return Behaviour::Works;
}

void LocalAdsClient::Initialize(const std::string& gameId, bool testMode) {
    // A real service checks the id; the stand-in has nothing to check it against.
    (void)gameId;
    testMode_ = testMode;
    // A stored setting replaces whatever SetBehaviour chose before this call; without one, that
    // choice stands.
    if (Settings::HasKey(kSettingKey)) behaviour_ = BehaviourFromSetting(Settings::GetString(kSettingKey));
    initialized_ = true;
}

// Asking is what starts the load, so callers have to poll. One timer serves all placements: first
// asked at 12.0 seconds it answers false, at 12.9 still false, and from 13.0 on true, whichever
// placement is named.
bool LocalAdsClient::IsReady(const std::string& placement) {
    (void)placement;
    if (!initialized_ || behaviour_ == Behaviour::NeverReady || panel_) return false;
    const double now = Time::RealTimeSinceStartup();
    // A fresh world restarts the clock: the advert starts loading again.
    if (loadingSince_ < 0.0 || now < loadingSince_) loadingSince_ = now;
    return now - loadingSince_ >= kReadyDelay;
}

// Looks at neither the timer nor the panel, so content can be had before IsReady turns true. Under
// Fails it still returns content, and the failure appears only in Show.
std::optional<AdContent> LocalAdsClient::GetContent(const std::string& placement) {
    if (!initialized_ || behaviour_ == Behaviour::NeverReady) return std::nullopt;
    return AdContent{placement, true};
}

// On failure `finished` runs before this returns; otherwise it runs later, from a button press. An
// empty `finished` is allowed.
void LocalAdsClient::Show(const AdContent& content, std::function<void(AdShowResult)> finished) {
    // Reset ahead of the failure checks, so a failed attempt also has to wait out a new load.
    loadingSince_ = -1.0;
    if (behaviour_ == Behaviour::Fails || !content.showable || panel_) {
        if (finished) finished(AdShowResult::Failed);
        return;
    }
    Node* panel = BuildPanel(content);
    if (panel == nullptr) {
        if (finished) finished(AdShowResult::Failed);
        return;
    }
    panel_ = panel;
    // Captured by value because the listeners outlive this call. The client itself is not
    // captured, so the ending does not depend on it still being installed.
    auto end = [panel, finished](AdShowResult result) {
        // Both buttons may be pressed in one frame; the advert ends once.
        if (panel->IsPendingDestroy()) return;
        World::Current().Destroy(panel);
        if (finished) finished(result);
    };
    // These lookups use the names BuildPanel gives its nodes, so both places must change together.
    Node* card = panel->FindChild("Card");
    auto* close = card->FindChild("Close")->GetComponent<Button>();
    auto* skip = card->FindChild("Skip")->GetComponent<Button>();
    // The buttons keep their listeners, so they go with the panel.
    close->Keep(close->onClick.Add([end] { end(AdShowResult::Finished); }));
    skip->Keep(skip->onClick.Add([end] { end(AdShowResult::Skipped); }));
}

// Answers null when there is no current world, which Show turns into Failed. The world creates the
// root node, and the caller only keeps a reference to it.
Node* LocalAdsClient::BuildPanel(const AdContent& content) {
    World* world = World::TryCurrent();
    if (world == nullptr) return nullptr;
    Node* root = world->CreateNode(kPanelName);
    RectTransform::Of(*root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kPanelSortingOrder;
    // Catches every press: nothing of the game under an advert can be tapped.
    Node* shade = root->AddChild("Shade");
    RectTransform::Of(*shade).Stretch();
    shade->AddComponent<Image>()->color = Color{0.04f, 0.05f, 0.09f, 0.92f};

    Node* card = root->AddChild("Card");
    RectTransform::Of(*card).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {880.0f, 900.0f});
    card->AddComponent<Image>()->color = Color{0.98f, 0.98f, 1.0f, 1.0f};
    const Color ink{0.12f, 0.16f, 0.27f, 1.0f};
    const Color muted{0.42f, 0.47f, 0.57f, 1.0f};
    PanelLabel(*card, "Badge", testMode_ ? "TEST ADVERT" : "ADVERT", 32, FontStyle::Bold, muted, {0.0f, 360.0f}, {800.0f, 60.0f});
    PanelLabel(*card, "Title", "Your advert here", 64, FontStyle::Bold, ink, {0.0f, 220.0f}, {800.0f, 100.0f});
    Text* about = PanelLabel(*card, "About",
                             "This build has no advertising service. In the shops a short video would play here (\"" +
                                 content.placement + "\").",
                             36, FontStyle::Normal, muted, {0.0f, 30.0f}, {760.0f, 240.0f});
    about->wrap = true;
    // Buttons are 340 wide and centred at -200 and 200, so they span -370 to -30 and 30 to 370: a
    // gap of 60, inside the card's half width of 440.
    PanelButton(*card, "Skip", "SKIP", Color{0.93f, 0.95f, 0.98f, 1.0f}, ink, {-200.0f, -300.0f});
    PanelButton(*card, "Close", "CLOSE", Color{0.10f, 0.65f, 0.63f, 1.0f}, Color::White(), {200.0f, -300.0f});
    Report::Send(Severity::Info, "Showing the stand-in advert for placement \"" + content.placement + "\"");
    return root;
}

}  // namespace Engine
