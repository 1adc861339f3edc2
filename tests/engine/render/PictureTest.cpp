/*
 * Checks how pictures are loaded, rasterised at the sizes asked, cached and freed, and how sprites
 * and materials read their data. Most tests ask a Sprite for a texture of some size, either
 * directly or through a SpriteTexture, then compare pixel sizes and the change in the static load
 * and held counters. A rasterisation passes from held to warm once its last holder lets go, and
 * from warm to freed when the budget runs out or its sprite is unloaded. Those caches are shared
 * by the whole process, so each test's teardown empties them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CountedAllocations.h"
#include "RenderFixture.h"
#include "support/TestWorld.h"
#include "engine/data/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"

namespace {

using Engine::Color;
using Engine::Sprite;
using Engine::SpriteTexture;
using Engine::Texture;
using RenderTesting::Asset;
using RenderTesting::NearColour;

class Pictures : public ::testing::Test {
protected:
    // Several tests load the same asset and count loads, so a sprite left over from an earlier
    // test would bring its cached sizes along and upset the counts.
    void TearDown() override {
        Sprite::UnloadAll();
        Texture::UnloadAll();
    }
};

TEST_F(Pictures, AnSvgIsRasterisedAtEachSizeAskedAndCachedPerSize) {
    // The counter keeps running across tests, so only the difference from this starting value
    // means anything.
    const auto loadsBefore = Texture::LoadCount();
    Texture* own = Texture::Load(Asset("halves.svg"));
    Texture* big = Texture::Load(Asset("halves.svg"), 80, 40);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(own->Size(), glm::ivec2(20, 10));
    EXPECT_EQ(big->Size(), glm::ivec2(80, 40));
    // Red left half, green right half at both sizes.
    EXPECT_TRUE(NearColour(own->GetPixel(4, 5), Color::Red()));
    EXPECT_TRUE(NearColour(own->GetPixel(15, 5), Color::Green()));
    EXPECT_TRUE(NearColour(big->GetPixel(10, 30), Color::Red()));
    EXPECT_TRUE(NearColour(big->GetPixel(70, 10), Color::Green()));
    EXPECT_EQ(Texture::LoadCount(), loadsBefore + 2);
    // The same path and size must give back the same pointer, and the unchanged counter below
    // shows that nothing was rasterised for it.
    EXPECT_EQ(Texture::Load(Asset("halves.svg"), 80, 40), big);
    EXPECT_EQ(Texture::LoadCount(), loadsBefore + 2);
}

TEST_F(Pictures, ASpriteRasterisesAtTheSizeItIsDrawnInStepsWhileItChanges) {
    Sprite* sprite = Sprite::Load(Asset("dot.svg"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(Sprite::Load(Asset("dot.svg")), sprite);
    EXPECT_EQ(sprite->GetTexture()->Size(), glm::ivec2(16, 16));
    // At its own size the sprite hands out its base texture rather than a second rasterisation of
    // the same pixels.
    EXPECT_EQ(sprite->TextureForSize(16, 16).Get(), sprite->GetTexture());
    // Exact gives the size asked, while Stepped rounds the scale up to a quarter power of two.
    // Here 40 / 16 = 2.5 lies between 2^1.25 = 2.38 and 2^1.5 = 2.83, and 16 * 2.83 gives the 45
    // expected below.
    EXPECT_EQ(sprite->TextureForSize(40, 40, Sprite::Fit::Exact)->Size(), glm::ivec2(40, 40));
    // A quarter octave above 2.5 times its size.
    EXPECT_EQ(sprite->TextureForSize(40, 40, Sprite::Fit::Stepped)->Size(), glm::ivec2(45, 45));
    EXPECT_EQ(sprite->TextureForSize(5, 5, Sprite::Fit::Exact)->Size(), glm::ivec2(5, 5));
    // Never more than sixteen times its own size, however close the camera.
    EXPECT_EQ(sprite->TextureForSize(9000, 9000, Sprite::Fit::Exact)->Size(), glm::ivec2(256, 256));
    EXPECT_TRUE(NearColour(sprite->TextureForSize(64, 64)->GetPixel(32, 32), {0x20 / 255.0f, 0x60 / 255.0f, 1.0f, 1.0f}));
    // 16 pixels make 0.16 world units, which is 100 pixels per unit when nothing else is set.
    EXPECT_EQ(sprite->WorldSize(), glm::vec2(0.16f, 0.16f));
}

TEST_F(Pictures, ABackdropDrawnFarLargerThanTheScreenIsRasterisedNoLargerThanTheScreen) {
    const auto file = std::filesystem::temp_directory_path() / "vornel_picture_test_backdrop.svg";
    {
        // The inner scope closes the stream, so the whole file is on disk before Load reads it.
        std::ofstream out(file);
        out << R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200"><rect width="400" height="200" fill="#3366CC"/></svg>)";
    }
    Sprite* backdrop = Sprite::Load(file.string());
    ASSERT_NE(backdrop, nullptr);
    // Within a pixel: the rasteriser rounds its scaled size up.
    auto sizeAt = [&](float w, float h) { return backdrop->TextureForSize(w, h, Sprite::Fit::Exact)->Size(); };
    auto near = [](glm::ivec2 a, glm::ivec2 b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
    // The longer side is held to 1024 on this 960-high screen but to 1920 on the 1920-high one
    // below, so the limit does not shrink all the way with a small screen. Sixteen times the
    // picture's own size would be 6400 wide, so that other limit plays no part here.
    Engine::Screen::SetSize(540, 960);
    EXPECT_TRUE(near(sizeAt(4000, 2000), {1024, 512}));
    Engine::Screen::SetSize(1080, 1920);
    EXPECT_TRUE(near(sizeAt(4000, 2000), {1920, 960}));
    // A size below the limit is left as asked.
    EXPECT_TRUE(near(sizeAt(800, 400), {800, 400}));
    Engine::Screen::SetSize(540, 960);
    std::filesystem::remove(file);
}

TEST_F(Pictures, RasterisationsAreSharedWhileHeldAndGoWhenNobodyHoldsThem) {
    Sprite* sprite = Sprite::Load(Asset("dot.svg"));
    ASSERT_NE(sprite, nullptr);
    // Counted as a difference too, since the held count covers all sprites and not just this one.
    const std::size_t heldBefore = Sprite::HeldRasterisations();
    const auto loads = Texture::LoadCount();
    SpriteTexture first, second;
    const Texture* a = first.For(*sprite, 100, 100);
    // The second drawer asks for a size that is already held and gets the same texture, so the
    // load and held counts below rise by one and not by two.
    EXPECT_EQ(second.For(*sprite, 100, 100), a);
    EXPECT_EQ(a->Size(), glm::ivec2(100, 100));
    EXPECT_EQ(Texture::LoadCount(), loads + 1);
    EXPECT_EQ(Sprite::HeldRasterisations(), heldBefore + 1);
    // 100 by 100 pixels at four bytes each are 40000 bytes; the total may include other
    // rasterisations, hence at least.
    EXPECT_GE(Sprite::HeldRasterisationBytes(), 100u * 100u * 4u);
    first.Reset();
    // The second drawer still holds the texture, so the first one letting go changes nothing.
    EXPECT_EQ(Sprite::HeldRasterisations(), heldBefore + 1);
    second.Reset();
    EXPECT_EQ(Sprite::HeldRasterisations(), heldBefore);
    // Asked again at once, it comes back from the warm cache rather than the disk.
    EXPECT_EQ(first.For(*sprite, 100, 100)->Size(), glm::ivec2(100, 100));
    EXPECT_EQ(Texture::LoadCount(), loads + 1);
}

TEST_F(Pictures, ASizeThatComesBackFromTheWarmCacheAllocatesNothingAndIsTheSameTexture) {
    Sprite* sprite = Sprite::Load(Asset("dot.svg"));
    ASSERT_NE(sprite, nullptr);
    const std::size_t heldBefore = Sprite::HeldRasterisations();
    // Two sizes taken in turn and let go, as a breathing character does.
    const Texture* at40 = sprite->TextureForSize(40, 40, Sprite::Fit::Exact).Get();
    const Texture* at44 = sprite->TextureForSize(44, 44, Sprite::Fit::Exact).Get();
    ASSERT_NE(at40, nullptr);
    ASSERT_NE(at44, nullptr);
    const auto loads = Texture::LoadCount();
    SpriteTexture drawer;
    // Checked after counting: a failing expectation allocates its message.
    bool same = true, heldOnce = true;
    std::size_t made = 0;
    {
        // Counting covers this scope alone, and the total is copied out before the counter goes,
        // so the expectations that follow are not counted.
        RenderTesting::CountedAllocations count;
        for (int i = 0; i < 6; ++i) {
            same = same && drawer.For(*sprite, 40, 40) == at40;
            // This holder dies within the statement, so the 44 size is back in the warm cache
            // before the held count is taken below.
            same = same && sprite->TextureForSize(44, 44, Sprite::Fit::Exact).Get() == at44;
            Engine::HeldTexture copy = sprite->TextureForSize(40, 40, Sprite::Fit::Exact);
            Engine::HeldTexture moved = std::move(copy);
            // A moved-from holder must be empty, or the texture would be let go twice.
            same = same && moved.Get() == at40 && !copy;
            // The drawer and the moved holder share the 40 size, which counts as one rasterisation
            // however many hold it.
            heldOnce = heldOnce && Sprite::HeldRasterisations() == heldBefore + 1;
            // With the drawer reset and the moved holder ending with the loop body, each round
            // starts again from the warm cache.
            drawer.Reset();
        }
        made = count.Made();
    }
    EXPECT_TRUE(same);
    EXPECT_TRUE(heldOnce);
    EXPECT_EQ(made, 0u);
    EXPECT_EQ(Texture::LoadCount(), loads);
    EXPECT_EQ(Sprite::HeldRasterisations(), heldBefore);
}

TEST_F(Pictures, SizesNobodyHoldsAreFreedOldestFirstPastTheWarmBudget) {
    Sprite* sprite = Sprite::Load(Asset("dot.svg"));
    ASSERT_NE(sprite, nullptr);
    // Twenty sizes of 130 to 260 KB each: more than the warm cache keeps.
    std::vector<std::weak_ptr<Engine::LifeToken>> lives;
    std::size_t bytes = 0;
    // Sides 180, 184 and so on up to 256 make twenty sizes, 3844480 bytes together against the
    // 3145728 checked below. 256 is also the largest this 16-pixel picture is rasterised at, so a
    // higher side would not give its own size.
    for (int side = 180; side <= 256; side += 4) {
        Engine::HeldTexture held = sprite->TextureForSize(static_cast<float>(side), static_cast<float>(side), Sprite::Fit::Exact);
        ASSERT_EQ(held->Size(), glm::ivec2(side, side));
        // A weak reference to the life token shows whether the texture still exists without
        // keeping it from being freed.
        lives.push_back(held->Life());
        bytes += static_cast<std::size_t>(side) * side * 4;
    }
    ASSERT_GT(bytes, 3u << 20);
    auto alive = [](const std::weak_ptr<Engine::LifeToken>& life) { return !life.expired() && life.lock()->alive; };
    EXPECT_FALSE(alive(lives.front()));
    EXPECT_TRUE(alive(lives.back()));
    // Freed is gone: asked again it is rasterised again; the newest comes back as it was.
    const auto loads = Texture::LoadCount();
    // Comparing life tokens proves this is the very same texture and not a new one of equal size.
    EXPECT_EQ(sprite->TextureForSize(256, 256, Sprite::Fit::Exact)->Life(), lives.back().lock());
    EXPECT_EQ(Texture::LoadCount(), loads);
    EXPECT_EQ(sprite->TextureForSize(180, 180, Sprite::Fit::Exact)->Size(), glm::ivec2(180, 180));
    EXPECT_EQ(Texture::LoadCount(), loads + 1);
}

// Sprites are unloaded between tests while images may still hold their pictures.
TEST_F(Pictures, ASpriteUnloadedWhileItsSizesAreHeldOrWarmLeavesNothingDangling) {
    // Both baselines are taken before the sprite exists, so the closing checks show that its count
    // and its bytes are given back in full.
    const std::size_t heldBefore = Sprite::HeldRasterisations();
    const std::size_t bytesBefore = Sprite::HeldRasterisationBytes();
    Sprite* sprite = Sprite::Load(Asset("dot.svg"));
    ASSERT_NE(sprite, nullptr);
    SpriteTexture drawer;
    const Texture* held = drawer.For(*sprite, 100, 100);
    Engine::HeldTexture copy = sprite->TextureForSize(100, 100, Sprite::Fit::Exact);
    // Held only until the end of this statement, so the 60 size is warm when the sprite is
    // unloaded, while the 100 size has two holders.
    std::weak_ptr<Engine::LifeToken> warmLife = sprite->TextureForSize(60, 60, Sprite::Fit::Exact)->Life();
    std::weak_ptr<Engine::LifeToken> heldLife = held->Life();
    ASSERT_TRUE(warmLife.lock()->alive);

    Sprite::UnloadAll();
    // What nobody held went with the sprite; what is held stays whole for its holders.
    EXPECT_TRUE(warmLife.expired());
    EXPECT_TRUE(NearColour(held->GetPixel(50, 50), {0x20 / 255.0f, 0x60 / 255.0f, 1.0f, 1.0f}));
    EXPECT_EQ(copy.Get(), held);
    EXPECT_EQ(Sprite::HeldRasterisations(), heldBefore + 1);
    // The copy is now the last holder, so the texture must live on until it too is reset.
    drawer.Reset();
    EXPECT_FALSE(heldLife.expired());
    copy.Reset();
    EXPECT_TRUE(heldLife.expired());
    EXPECT_EQ(Sprite::HeldRasterisations(), heldBefore);
    EXPECT_EQ(Sprite::HeldRasterisationBytes(), bytesBefore);

    // The sprite made again starts afresh, whatever memory it lands in.
    Sprite* again = Sprite::Load(Asset("dot.svg"));
    ASSERT_NE(again, nullptr);
    const auto loads = Texture::LoadCount();
    // A load is counted here, so the 60 size warmed by the earlier sprite is not mistaken for this
    // one's.
    EXPECT_EQ(again->TextureForSize(60, 60, Sprite::Fit::Exact)->Size(), glm::ivec2(60, 60));
    EXPECT_EQ(Texture::LoadCount(), loads + 1);
}

TEST_F(Pictures, ADrawerWhoseSizeAnimatesTakesStepsAndTheExactSizeOnceItRests) {
    Testing::TestWorld tw;
    Sprite* sprite = Sprite::Load(Asset("dot.svg"));
    ASSERT_NE(sprite, nullptr);
    SpriteTexture drawer;
    // With no earlier size to compare with, the first request is taken as resting and gets the
    // exact size.
    EXPECT_EQ(drawer.For(*sprite, 30, 30)->Size(), glm::ivec2(30, 30));
    // Each step moves on one frame, so the drawer sees one size per frame, as it would when
    // drawing.
    tw.Step();
    // Growing frame after frame: rounded up to steps, so most frames need no new picture.
    EXPECT_EQ(drawer.For(*sprite, 31, 31)->Size(), glm::ivec2(32, 32));
    tw.Step();
    const Texture* stepped = drawer.For(*sprite, 32, 32);
    EXPECT_EQ(stepped->Size(), glm::ivec2(32, 32));
    tw.Step();
    // 33 / 16 = 2.06 is just past the step at 2, so it goes up to 2^1.25 = 2.38 and 16 * 2.38 =
    // 38.
    EXPECT_EQ(drawer.For(*sprite, 33, 33)->Size(), glm::ivec2(38, 38));
    tw.Step();
    // One repeat of the same size is not yet rest; the exact picture comes with the next frame.
    EXPECT_EQ(drawer.For(*sprite, 33, 33)->Size(), glm::ivec2(38, 38));
    tw.Step();
    // At rest: exact.
    EXPECT_EQ(drawer.For(*sprite, 33, 33)->Size(), glm::ivec2(33, 33));
}

TEST_F(Pictures, ResourcePathsFindPicturesUnderTheDataFolderInAnyCase) {
    Testing::TestWorld tw;
    tw.UseAssetRoot(VORNEL_TEST_ASSETS);
    Sprite* byPath = Sprite::Load("Render/Dot");
    ASSERT_NE(byPath, nullptr);
    // The path differs in case and uses a backslash, and still finds the sprite already loaded
    // rather than a second one.
    EXPECT_EQ(Sprite::Load("render\\dot"), byPath);
    EXPECT_EQ(byPath->GetTexture()->Size(), glm::ivec2(16, 16));
}

TEST_F(Pictures, MissingAndBrokenPicturesAreReportedAndGiveNothing) {
    // Must exist before the loads, since it gathers only what is reported during its lifetime.
    RenderTesting::ReportCapture reports;
    EXPECT_EQ(Texture::Load("Art/NoSuchPicture"), nullptr);
    EXPECT_TRUE(reports.Contains("Art/NoSuchPicture"));
    EXPECT_EQ(Sprite::Load(Asset("broken.svg")), nullptr);
    EXPECT_TRUE(reports.Contains("broken.svg"));
}

TEST_F(Pictures, SpriteAndMaterialDataAssetsReadTheirFields) {
    // In the rect, z and w are width and height. The right 10 of the picture's 20 by 10 pixels
    // give a UV rect starting at 0.5 and 0.5 wide over the full height, and 10 pixels at 10 per
    // unit make one world unit.
    Sprite sprite;
    const auto spriteErrors = Engine::Fields::Overwrite(
        sprite, std::string(R"({"picture": ")") + Asset("halves.svg") +
                    R"(", "rect": {"x": 10, "y": 0, "z": 10, "w": 10}, "pivot": {"x": 0, "y": 0}, "pixelsPerUnit": 10})");
    EXPECT_TRUE(spriteErrors.empty());
    // Overwrite is given the fields first and OnAfterRead follows, before the test asks for the
    // texture.
    sprite.OnAfterRead();
    ASSERT_NE(sprite.GetTexture(), nullptr);
    EXPECT_EQ(sprite.UvRect(), (Engine::Rect{0.5f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(sprite.WorldSize(), glm::vec2(1.0f, 1.0f));

    Engine::Material material;
    const auto materialErrors = Engine::Fields::Overwrite(material, std::string(R"({"floats": [{"name": "_GrayFactor", "value": 0.25}],
        "colors": [{"name": "_Color", "value": {"r": 1, "g": 0, "b": 0, "a": 1}}], "blend": 1})"));
    EXPECT_TRUE(materialErrors.empty());
    material.OnAfterRead();
    // The float named _GrayFactor is what the greyscale amount is read from here, just as _Color
    // supplies the main colour.
    EXPECT_FLOAT_EQ(material.GreyscaleAmount(), 0.25f);
    EXPECT_EQ(material.GetMainColor(), Color::Red());
    EXPECT_EQ(material.blend, Engine::BlendMode::Additive);
    // Written and read back, the properties survive.
    Engine::Material copy;
    EXPECT_TRUE(Engine::Fields::Overwrite(copy, Engine::Fields::ToJson(material)).empty());
    EXPECT_FLOAT_EQ(copy.GetFloat("_GrayFactor"), 0.25f);
}

TEST_F(Pictures, AMaterialCloneIsIndependent) {
    Engine::Material original;
    original.SetFloat("_TimeDamper", 4.5f);
    auto copy = original.Clone();
    copy->SetFloat("_TimeDamper", 6.0f);
    copy->SetTextureScale("_MainTex", {2.0f, 3.0f});
    EXPECT_FLOAT_EQ(original.GetFloat("_TimeDamper"), 4.5f);
    // The clone's scale must not show up here; a material without one answers with a scale of one.
    EXPECT_EQ(original.GetTextureScale("_MainTex"), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(copy->GetTextureScale("_MainTex"), glm::vec2(2.0f, 3.0f));
    // Reading the scale above must not have created the property that stores it.
    EXPECT_FALSE(original.HasProperty("_MainTex_ST"));
}

}  // namespace
