// The stations' part of the lab scene: the six stations in their rooms with their art, drop and tap
// colliders, places, highlights and work bars, their manager, and the differentiation result screen.
#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/TapGesture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/variables/BoolVariable.h"
#include "foundation/variables/FloatVariable.h"
#include "foundation/variables/IntVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/farm/BaseCellData.h"
#include "lab/stations/DifferentiationStation.h"
#include "lab/stations/DifferentiationUI.h"
#include "lab/stations/DifferentiationUITemplate.h"
#include "lab/stations/FeedingLabStation.h"
#include "lab/stations/LabLayout.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/LabStationTuning.h"
#include "lab/stations/ResearchPaperStation.h"
#include "lab/stations/SavedDifferentiationStation.h"
#include "lab/stations/SavedResearchPaperStation.h"
#include "lab/stations/SocialLabStation.h"
#include "lab/stations/StaffPlacementLocations.h"
#include "lab/stations/StaffRoomStation.h"
#include "lab/stations/StationWorkBar.h"
#include "lab/stations/StemCellStation.h"
#include "lab/variables/SharedVariablesManager.h"
#include "gameui/GameUiTemplates.h"
#include "lab/stations/ProgressBar.h"
#include "base/scenes/LabSceneParts.h"
#include "staff/placement/DragAndDropStaffMember.h"

namespace {

using Engine::Assets;
using Engine::Node;
using Vornel::LabSceneParts;
using namespace Vornel::Lab::Station;

// The number put on each station node; AddStations binds the drag code's station layer name to it
// when no layer bears that name yet.
constexpr int kLabStationLayer = 8;
// Behind the members (drawn at their depth, about 0), the bars over everything in the lab.
constexpr int kArtOrder = -40;
// One below the art, so the glow shows only where it reaches past the station's picture.
constexpr int kGlowOrder = -41;
// The bar's back uses this order and its fill the next one up, so later additions to the bar must
// allow for 41 being taken.
constexpr int kBarOrder = 40;

// Relative to "Data/", which each load puts in front; the trailing slash lets a sprite name be
// appended directly.
const std::string kArt = "Lab/Stations/Art/";

// Hangs a child with one sprite under the parent, at a position relative to it. It returns the
// renderer rather than the node, because callers go on to use its node: the work bar takes the
// fill's, and the social station its art's.
Engine::SpriteRenderer* Picture(Node& parent, const std::string& name, const std::string& sprite, glm::vec3 at, int order) {
    Node* node = parent.AddChild(name);
    node->GetTransform().SetLocalPosition(at);
    auto* renderer = node->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = Assets::Load<Engine::Sprite>("Data/" + kArt + sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// Puts the differentiation result screen on the lab's UI canvas when the scene starts: while the
// scene is being built its canvas cannot be looked up yet.
class ResultScreenMount : public Engine::Component {
public:
    // Looks up the menu layer by its path under the canvas, creates the screen from its template
    // as a child of that layer and then hands it the station. This runs once the scene starts, so
    // the station has to be set on this component while the scene is being built.
    void OnStarted() override {
        const std::string layer = std::string(Vornel::UI::GameUiTemplates::kGameUiCanvas) + "/" +
                                  Vornel::UI::GameUiTemplates::kMenuLayer;
        Node* menus = GetWorld().Find(layer);
        // A scene without that canvas loses only the result screen; the stations themselves are
        // already built and stay as they are.
        if (menus == nullptr) {
            Qev::ConsoleLog::PrintWarning("Stations] No UI canvas with a menu layer; the differentiation result screen is left out");
            return;
        }
        // A template that yields no node, or a node without DifferentiationUI, is passed over
        // without a message.
        if (Node* screen = GetWorld().Instantiate(DifferentiationUITemplate::TEMPLATE_NAME, menus))
            if (auto* ui = screen->GetComponent<DifferentiationUI>()) ui->differentiationStation = station;
    }

    // Filled in by AddStations as the component is added, well before OnStarted reads it.
    Engine::Ref<DifferentiationStation> station{};
};

// What differs between stations when BuildStation sets them up. The feet are a world position, and
// everything else is measured from them, so moving a station means changing its feet alone.
struct StationLayout {
    const char* name;
    glm::vec2 feet;
    // The drop and tap area over the feet, in world units.
    glm::vec2 size;
    // Places relative to the feet (x, y), each with whether it is mirrored.
    std::vector<std::pair<glm::vec2, bool>> places;
    // The asset's name only; BuildStation puts LabStationTuning::DATA_LOCATION in front of it.
    const char* tuning;
};

// The station node with its record, the station, its collider, art, highlight, places and bar.
template <class Station, class Saved = SavedBaseLabStation>
Station* BuildStation(const LabSceneParts::Context& context, Node& root, const StationLayout& layout) {
    // The node name comes from the layout; all that follows hangs on this node or on its children,
    // so one position places the whole station.
    Node* node = root.AddChild(layout.name);
    node->GetTransform().SetPosition({layout.feet.x, layout.feet.y, LabLayout::kStationDepth});
    node->layer = kLabStationLayer;
    // May be null. The record then begins as locked and the station keeps the values its
    // constructor gave it.
    const auto* tuning = Assets::Load<LabStationTuning>(LabStationTuning::DATA_LOCATION + layout.tuning);
    // The record first: it loads at its creation, before the station reads it.
    node->AddComponentWith<Saved>([&](Saved& saved) {
        saved.saveManager = context.saveManager;
        saved.hasBeenUnlocked = tuning != nullptr && tuning->startsUnlocked;
    });
    // The drop area. Its centre is raised by half the height so that it stands on the feet: a
    // height of 3.0 gives a centre of 1.5 and a box from 0 to 3.0. In depth it reaches from 0 to 1
    // behind the node's origin.
    node->AddComponentWith<Engine::BoxCollider>([&](Engine::BoxCollider& box) {
        box.center = {0.0f, layout.size.y * 0.5f, 0.5f};
        box.size = {layout.size.x, layout.size.y, 1.0f};
    });

    Node* glow = node->AddChild("Highlight");
    glow->GetTransform().SetLocalPosition({0.0f, layout.size.y * 0.5f, 0.1f});
    // The scale is the station's size over 3.0 by 3.2, so 2.8 by 3.0 gives about 0.93 by 0.94, and
    // the 8.6 wide staff room about 2.87 across. A glow sprite of another size needs these
    // divisors changed with it.
    glow->GetTransform().SetLocalScale({layout.size.x / 3.0f, layout.size.y / 3.2f, 1.0f});
    glow->AddComponent<Engine::SpriteRenderer>()->sprite = Assets::Load<Engine::Sprite>("Data/" + kArt + "StationGlow");
    glow->GetComponent<Engine::SpriteRenderer>()->sortingOrder = kGlowOrder;
    // Hidden from the start; the station's visual receives this node as its highlight.
    glow->SetActive(false);

    // Taps get a collider of their own on a child node, apart from the drop box on the station
    // node. TapGesture sits beside that collider, and the station is given the collider as
    // tapCollider.
    Node* tap = node->AddChild("Tap");
    tap->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.2f});
    // Covers the same width and height as the drop box but lies in front of it: the child stands
    // at -0.2 and the box is 0.2 deep, so it spans -0.3 to -0.1, while the drop box begins at 0.
    auto* tapBox = tap->AddComponentWith<Engine::BoxCollider>([&](Engine::BoxCollider& box) {
        box.center = {0.0f, layout.size.y * 0.5f, 0.0f};
        box.size = {layout.size.x, layout.size.y, 0.2f};
    });
    tap->AddComponent<Engine::TapGesture>();

    // The places sit under a node of their own, which has no offset, so their positions still
    // count from the feet.
    Node* places = node->AddChild("Places");
    auto* locations = places->AddComponent<StaffPlacementLocations>();
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        Node* place = places->AddChild("Place_" + std::to_string(i));
        // The negative depth cancels the one given to the station node, which brings each place
        // back to world depth 0, where the members are drawn. A change to how the station's depth
        // is set must be matched here.
        place->GetTransform().SetLocalPosition({layout.places[i].first.x, layout.places[i].first.y, -LabLayout::kStationDepth});
        // Entries keep the layout's order, so the index in the list is also the number in the
        // node's name.
        locations->staffPlatform.push_back({place, layout.places[i].second});
    }

    Node* barNode = node->AddChild("ProgressBar");
    // The bar floats 0.35 above the top of the station's area: at a height of 3.0 it sits at 3.35.
    barNode->GetTransform().SetLocalPosition({0.0f, layout.size.y + 0.35f, -1.2f});
    Node* bar = barNode->AddChild("Bar");
    Picture(*bar, "Back", "StationWorkBarBack", {0.0f, 0.0f, 0.0f}, kBarOrder);
    // The fill starts left of the bar's middle and is drawn at order 41 over the back's 40; with
    // equal orders the two could not be told apart by sorting order.
    Engine::SpriteRenderer* fill = Picture(*bar, "Fill", "StationWorkBarFill", {-0.92f, 0.0f, -0.01f}, kBarOrder + 1);
    barNode->AddComponentWith<StationWorkBar>([&](StationWorkBar& work) { work.fill = &fill->GetNode(); });
    // The slider object is the inner Bar node, which holds both pictures, while the components
    // stay on the outer node.
    auto* progress = barNode->AddComponentWith<Vornel::Lab::ProgressBar>([&](Vornel::Lab::ProgressBar& p) { p.sliderObject = bar; });
    // No work is under way on a station just built, so its bar begins inactive.
    progress->SetProgressActive(false);

    // Ties the highlight and the bar to the station node, which is why both are made first.
    node->AddComponentWith<StationVisual>([&](StationVisual& visual) {
        visual.objectHighlight = glow;
        visual.progressBar = progress;
    });
    // The station goes on last, when its record, collider, places, bar and visual are already on
    // the node. The tuning is applied inside the callback, over the constructor's defaults.
    return node->AddComponentWith<Station>([&](Station& station) {
        if (tuning != nullptr) tuning->ApplyTo(station);
        station.tapCollider = tapBox;
    });
}


// Builds the six stations one by one, then the links between them: tutorial actions, the manager
// and the result screen. The manager and the mount come at the end because they take pointers to
// finished stations.
void AddStations(const LabSceneParts::Context& context) {
    // A negative result means that the name is not registered, so a name given elsewhere is left
    // alone.
    if (Engine::Layers::Named(Vornel::Staff::DragAndDropStaffMember::LabStationLayerName()) < 0)
        Engine::Layers::SetName(kLabStationLayer, Vornel::Staff::DragAndDropStaffMember::LabStationLayerName());
    Node* root = context.world.CreateNode("Stations");
    // Heights of the places above the feet: one for the working stations, one for the two office
    // ones and one for the staff room. The pair offset puts two members at equal distances left
    // and right of the middle.
    const float place = LabLayout::kPlaceHeightAboveFeet;
    const float office = LabLayout::kOfficePlaceHeightAboveFeet;
    const float rest = LabLayout::kStaffRoomPlaceHeightAboveFeet;
    const float pair = LabLayout::kPairPlaceOffset;

    // Two places, the right one mirrored.
    auto* medium = BuildStation<FeedingLabStation>(
        context, *root, {"MediumStation", LabLayout::kMediumStation, {2.8f, 3.0f}, {{{-pair, place}, false}, {{pair, place}, true}}, "MediumStation"});
    Picture(medium->GetNode(), "Art", "StationMedium", {0.0f, 0.0f, 0.0f}, kArtOrder);
    // Assigned after the station has been added, so code that runs while it is being added cannot
    // count on this reference. The same holds for the fields set on the other stations below.
    medium->feedCount = Assets::Load<Qev::Variables::FloatVariable>(Vornel::SharedVariablesManager::DATA_LOCAITON + "VAR_FEED_COUNT");
    medium->workCompletedSprite = Engine::Sprite::Load("UI/Art/IconFeed");

    // Keeps a record type of its own in place of the default SavedBaseLabStation, and has a single
    // place in the middle.
    auto* differentiation = BuildStation<DifferentiationStation, SavedDifferentiationStation>(
        context, *root, {"DifferentiationStation", LabLayout::kDifferentiationStation, {2.8f, 3.1f}, {{{0.0f, place}, false}}, "DifferentiationStation"});
    Picture(differentiation->GetNode(), "Art", "StationDifferentiation", {0.0f, 0.0f, 0.0f}, kArtOrder);
    differentiation->stemCellType = Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Stem);
    differentiation->unknownCellType = Vornel::Farm::BaseCellData::GetByEnum(Vornel::Farm::BaseCellDataEnum::CELL_Unknown);
    // This variable and the two after it are assets lying in the same folder as the station
    // tunings.
    differentiation->cultureDishFillRequirement =
        Assets::Load<Qev::Variables::FloatVariable>(LabStationTuning::DATA_LOCATION + "DifferentiationFillRequirement");
    differentiation->optimalCellNumber =
        Assets::Load<Qev::Variables::IntVariable>(LabStationTuning::DATA_LOCATION + "DifferentiationOptimalCells");
    differentiation->hasDiscoveredAllCells =
        Assets::Load<Qev::Variables::BoolVariable>(LabStationTuning::DATA_LOCATION + "HasDiscoveredAllCells");
    differentiation->discoveredNewCell = Assets::Load<Vornel::GeneratedAction>("Data/GeneratedActions/GA_DISCOVER_NEW_CELL");
    // Takes whatever stories the folder holds, so a new one needs no change here, and an empty
    // folder adds none.
    for (auto* asset : Assets::LoadAll<Vornel::Story::StoryDataDataAsset>("Data/StoryAndDilemmas/DiscardCells"))
        differentiation->discardCellsStory.emplace_back(asset);

    // The two places match the maxStaffOnStation of 2 that StemCellStation's constructor sets; the
    // two should be changed together.
    auto* stem = BuildStation<StemCellStation>(
        context, *root, {"StemCellStation", LabLayout::kStemCellStation, {2.8f, 3.2f}, {{{-pair, place}, false}, {{pair, place}, true}}, "StemCellStation"});
    Picture(stem->GetNode(), "Art", "StationStemCell", {0.0f, 0.0f, 0.0f}, kArtOrder);
    stem->workCompletedSprite = Engine::Sprite::Load("UI/Art/IconCells");

    // Four places 1.2 apart, from -3.0 to 0.6. Their middle is at -1.2, which is where the sofa is
    // put, so moving the sofa means moving them too. The area reaches 4.3 to either side and so
    // takes in the coffee corner at 3.1.
    auto* staffRoom = BuildStation<StaffRoomStation>(
        context, *root, {"StaffRoomStation", LabLayout::kStaffRoomStation, {8.6f, 3.2f},
                         {{{-3.0f, rest}, false}, {{-1.8f, rest}, true}, {{-0.6f, rest}, false}, {{0.6f, rest}, true}}, "StaffRoom"});
    Picture(staffRoom->GetNode(), "Sofa", "StationStaffRoomSofa", {-1.2f, 0.0f, 0.0f}, kArtOrder);
    Picture(staffRoom->GetNode(), "Coffee", "StationStaffRoomCoffee", {3.1f, 0.0f, 0.0f}, kArtOrder);

    // The paper station also has its own record type, and its single place uses the office height.
    auto* research = BuildStation<ResearchPaperStation, SavedResearchPaperStation>(
        context, *root, {"ResearchPaperStation", LabLayout::kResearchPaperStation, {2.8f, 2.6f}, {{{0.0f, office}, false}}, "ResearchPaperStation"});
    Picture(research->GetNode(), "Art", "StationResearchDesk", {0.0f, 0.0f, 0.0f}, kArtOrder);
    research->optimalCellCount = Assets::Load<Qev::Variables::IntVariable>(LabStationTuning::DATA_LOCATION + "PaperOptimalCells");
    research->paperPublishedAction = Assets::Load<Vornel::GeneratedAction>("Data/GeneratedActions/GA_PAPER_PUBLISHED");

    auto* social = BuildStation<SocialLabStation>(
        context, *root, {"SocialStation", LabLayout::kSocialStation, {2.8f, 2.8f}, {{{0.0f, office}, false}}, "SocialStation"});
    Engine::SpriteRenderer* socialArt = Picture(social->GetNode(), "Art", "StationSocial", {0.0f, 0.0f, 0.0f}, kArtOrder);
    // The station gets the art's node so that it can reach the picture later on.
    social->stationVisualObject = &socialArt->GetNode();
    // Only the picture follows the unlock state here; the station node and its colliders stay
    // active. The state can be read at this point because the record was added before the station.
    socialArt->GetNode().SetActive(social->HasBeenUnlocked());

    // What the tutorial waits for at the stations it teaches, and a task done by more than one.
    auto action = [](const char* name) { return Assets::Load<Vornel::GeneratedAction>("Data/GeneratedActions/" + std::string(name)); };
    // Actions are set only where listed below; the other stations keep these fields as they were
    // built.
    medium->ACTION_onAttachThisStation = action("GA_ON_ATTACH_MEDIUM_STATION");
    medium->ACTION_onStationCompleteThisStation = action("GA_ON_COMPLETE_MEDIUM_STATION");
    stem->ACTION_onAttachThisStation = action("GA_ON_ATTACH_STEM_CELL_STATION");
    staffRoom->ACTION_onAttachThisStation = action("GA_ON_ATTACH_STAFF_ROOM");
    staffRoom->ACTION_onStationCompleteThisStation = action("GA_ON_COMPLETE_STAFF_ROOM");
    // The casts are needed because a braced list in a range-for must have one element type, and
    // the two stations are of different classes.
    for (Vornel::Lab::Station::BaseLabStation* station : {static_cast<Vornel::Lab::Station::BaseLabStation*>(medium),
                                                          static_cast<Vornel::Lab::Station::BaseLabStation*>(stem)})
        station->ACTION_OnCompleteStationWithMultipleStaff = action("GA_COMPLETE_STATION_TOGETHER");

    // Placed by world position, although it hangs under the stations' root.
    Node* frontOfLab = root->AddChild("FrontOfLab");
    frontOfLab->GetTransform().SetPosition(LabLayout::kFrontOfLab);
    auto* manager = context.world.CreateNode("LabStationManager")->AddComponentWith<LabStationManager>([&](LabStationManager& m) {
        // The manager refers to nodes of this scene, so it is not marked to be kept when another
        // one loads.
        m.doNotDestoryOnLoad = false;
        m.frontOfLab = frontOfLab;
        m.staffRoomStation = staffRoom;
        m.researchPaperStation = research;
        m.mediumLabStation = medium;
        m.stemCellStation = stem;
        m.differentiationStation = differentiation;
        m.socialLabStation = social;
    });
    (void)manager;

    // The result screen goes on the lab's UI canvas, among the menus, once the scene is there to find it in.
    root->AddComponentWith<ResultScreenMount>([&](ResultScreenMount& mount) { mount.station = differentiation; });
}

// After the farm (the differentiation station reads the dishes) and the staff, whose members the
// stations take back at their start.
const Vornel::LabScenePart stationsPart(400, "Stations", AddStations);

}  // namespace
