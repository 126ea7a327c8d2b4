/*
 * Checks the geometry and state of the UI widgets: anchored rectangles, slider, toggle, native
 * image size, the two layout groups and the stencil values of nested masks. The tests build
 * objects under a canvas, set them up through their public fields, and compare the resulting
 * rectangles or values with numbers worked out by hand. Where a layout places children,
 * Canvas::UpdateLayouts has to run before their rectangles are read. Listeners collect notices in
 * local lists, so a missing notice and a surplus one both show.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StencilRule.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class UiWidgetsTest : public testing_support::UiFixture {
 protected:
  // A child rectangle's own rect and pivot inside a 400 x 200 parent rect.
  static RectTransform::InParent Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    RectTransform child;
    child.anchorMin = anchorMin;
    child.anchorMax = anchorMax;
    child.pivot = pivot;
    child.anchoredPosition = position;
    child.sizeDelta = size;
    return child.PlaceIn({-200, -100, 400, 200});
  }
  // Where a child's rectangle lies in its parent's units.
  static Rect InParentUnits(const RectTransform::InParent& placed) {
    // The placed rect is measured from the child's own pivot, so the pivot's position is added.
    // For "moved" the pivot is at 30, -10 and the rect starts at -50, -25, which gives -20, -35.
    return {placed.pivotPosition.x + placed.rect.x, placed.pivotPosition.y + placed.rect.y, placed.rect.width,
            placed.rect.height};
  }
};

TEST_F(UiWidgetsTest, AnchorsPivotOffsetAndSizePlaceARectangle) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // in the parent's units; the parent spans x -200..200, y -100..100
  };
  // A rectangle's size is the span between its anchors plus sizeDelta. Inset by 20, that is 400 -
  // 40 = 360 by 200 - 40 = 160; with equal anchors the span is 0 and sizeDelta is the whole size.
  // In the top-left case the anchor is at -200, 100 and the pivot at -190, 95, so the lower edge
  // is 95 - 40 = 55.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
      {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}, {100, 50}, {-20, -35, 100, 50}},
      {"top-left pivot at the top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -5}, {80, 40}, {-190, 55, 80, 40}},
      {"stretched, inset by 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {-180, -80, 360, 160}},
      {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {-200, -90, 400, 30}},
  };
  for (const Case& c : cases) {
    const Rect got = InParentUnits(Place(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size));
    EXPECT_EQ(got, c.expected) << c.what << ": got " << got.x << "," << got.y << " " << got.width << "x" << got.height;
  }
}

TEST_F(UiWidgetsTest, ScaleAndRotationTurnAboutThePivotOnScreen) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = MakeBox("Panel", canvas, {100, 0}, {400, 400});
  RectOf(panel)->localScale = {0.5f, 0.5f, 1};
  GameObject* corner = MakeBox("Corner", panel, {100, 100}, {50, 50});
  // The panel's centre 100, 0 plus half of the offset 100, 100 gives 150, 50.
  EXPECT_EQ(*RectOf(corner)->ScreenCenter(), FromCenter(150, 50)) << "the parent's scale halves the child's offset";

  // A quarter turn takes the scaled offset 50, 50 to -50, 50, so the corner's centre moves to 100
  // - 50 = 50, 0 + 50 = 50.
  RectOf(panel)->localRotation = 90;  // counter-clockwise
  const Vector2 turned = *RectOf(corner)->ScreenCenter();
  EXPECT_NEAR(turned.x, FromCenter(50, 50).x, 1e-3);
  EXPECT_NEAR(turned.y, FromCenter(50, 50).y, 1e-3);
  // A right angle counts as turned here, even though the edges are parallel to the axes again.
  EXPECT_FALSE(RectOf(corner)->placement()->IsAxisAligned());
}

TEST_F(UiWidgetsTest, SliderKeepsItsValueInsideTheRangeAndMovesItsFill) {
  GameObject* canvas = MakeCanvas();
  GameObject* bar = MakeBox("Bar", canvas, {0, 0}, {300, 40});
  auto* slider = bar->AddComponent<Slider>();
  GameObject* fill = MakeBox("Fill", bar, {0, 0}, {0, 0});
  slider->fillRect = RectOf(fill);
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&changes](float value) { changes.push_back(value); });

  struct Step {
    float set, expected;
  };
  // The sum in the second step is about 1.1 and is cut to 1, and -2 is raised to 0. The fourth
  // step sets the 0 already held, so five steps give four notices.
  const Step steps[] = {{0.25f, 0.25f}, {1.0f / 3 + 1.0f / 3 + 1.0f / 3 + 0.1f, 1}, {-2, 0}, {0, 0}, {0.5f, 0.5f}};
  for (const Step& step : steps) {
    slider->SetValue(step.set);
    EXPECT_FLOAT_EQ(slider->value(), step.expected) << "set " << step.set;
  }
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1, 0, 0.5f})) << "setting the value it has tells no one";

  Canvas::UpdateLayouts();
  // Fill has a sizeDelta of 0, 0, so its size comes from its anchors: half of 300 is 150 wide, and
  // the full 40 high. The rect is measured from Fill's own pivot, hence the -75.
  EXPECT_EQ(RectOf(fill)->rect(), (Rect{-75, -20, 150, 40})) << "half the bar, from its left edge";

  slider->minValue = 10;
  slider->maxValue = 20;
  // The old value 0.5 lies below the range 10 to 20 and is raised to its lower end.
  EXPECT_FLOAT_EQ(slider->value(), 10) << "a new range takes the value with it";
  slider->SetValueWithoutNotify(17.5f);
  // (17.5 - 10) / (20 - 10) = 0.75.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.75f);
  // Still the four notices from the steps: neither the new range nor the silent set added one.
  EXPECT_EQ(changes.size(), 4u);
}

TEST_F(UiWidgetsTest, ToggleTellsOfChangesUnlessSetWithoutNotice) {
  GameObject* canvas = MakeCanvas();
  auto* toggle = MakeBox("Switch", canvas, {0, 0}, {100, 50})->AddComponent<Toggle>();
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&changes](bool on) { changes.push_back(on); });

  // Gives the toggle a known state, whatever it starts with, without a notice.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle->isOn());
  toggle->SetIsOn(false);  // no change
  toggle->SetIsOn(true);
  // Switching off silently is what makes the next SetIsOn(true) a change again, and so the second
  // notice.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(true);
  EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

TEST_F(UiWidgetsTest, NativeSizeIsTheSpritesPixelSizePinnedToTheAnchor) {
  GameObject* canvas = MakeCanvas();
  GameObject* icon = MakeBox("Icon", canvas, {0, 0}, {10, 10});
  // The anchors start apart so that the test can see them brought together.
  RectOf(icon)->anchorMin = {0.2f, 0.3f};
  RectOf(icon)->anchorMax = {0.8f, 0.9f};
  auto* image = icon->GetComponent<Image>();
  image->SetNativeSize();  // no sprite: nothing to size to
  EXPECT_EQ(RectOf(icon)->sizeDelta, (Vector2{10, 10}));

  image->sprite = Sprite::FromShapes("Lock", 120, 80, {0.5f, 0.5f}, {});
  image->SetNativeSize();
  EXPECT_EQ(RectOf(icon)->sizeDelta, (Vector2{120, 80}));
  // The upper anchor has moved onto the lower one. With the anchors still apart, the parent's span
  // between them would be added to sizeDelta and the icon would come out larger than its sprite.
  EXPECT_EQ(RectOf(icon)->anchorMax, (Vector2{0.2f, 0.3f}));
  EXPECT_EQ(RectOf(icon)->rect().size(), (Vector2{120, 80}));
}

TEST_F(UiWidgetsTest, HorizontalLayoutLinesUpTheShownChildren) {
  GameObject* canvas = MakeCanvas();
  GameObject* row = MakeBox("Row", canvas, {0, 0}, {600, 200});
  auto* layout = row->AddComponent<HorizontalLayoutGroup>();
  layout->padding = {10, 10, 20, 20};
  layout->spacing = 5;
  layout->childAlignment = TextAnchor::MiddleCenter;
  GameObject* a = MakeBox("A", row, {0, 0}, {100, 50});
  GameObject* hidden = MakeBox("Hidden", row, {0, 0}, {300, 50});
  GameObject* b = MakeBox("B", row, {0, 0}, {60, 100});
  // If this child counted, the row would be 300 + 5 wider and both other boxes would shift.
  hidden->SetActive(false);

  Canvas::UpdateLayouts();
  // The row of 100 + 5 + 60 = 165 is centred in the 580 x 160 content area of a 600 x 200 box.
  EXPECT_EQ(*RectOf(a)->ScreenCenter(), FromCenter(-32.5f, 0));
  // The row starts at -165 / 2 = -82.5, so A's centre is at -82.5 + 50 = -32.5 and B's at -82.5 +
  // 100 + 5 + 30 = 52.5.
  EXPECT_EQ(*RectOf(b)->ScreenCenter(), FromCenter(52.5f, 0));
  EXPECT_EQ(RectOf(b)->rect().size(), (Vector2{60, 100}));
}

TEST_F(UiWidgetsTest, GridFillsRowsFromTheTopLeft) {
  struct Case {
    GridLayoutGroup::Constraint constraint;
    int count;
    Vector2 seventh;  // centre of the seventh cell, from the canvas centre
  };
  // A 500 x 500 grid at the centre; cells 100 x 80 with 10 x 20 between them.
  const Case cases[] = {
      {GridLayoutGroup::Constraint::FixedColumnCount, 3, {-250 + 50, 250 - 2 * 100 - 40}},   // row 2, column 0
      {GridLayoutGroup::Constraint::FixedRowCount, 2, {-250 + 2 * 110 + 50, 250 - 100 - 40}},  // 4 columns: row 1, column 2
      {GridLayoutGroup::Constraint::Flexible, 0, {-250 + 2 * 110 + 50, 250 - 100 - 40}},       // 4 fit: row 1, column 2
  };
  for (const Case& c : cases) {
    // Each case starts from a reset engine, so the canvas and grid of the case before take no
    // part.
    Engine::Instance().Reset();
    GameObject* canvas = MakeCanvas();
    GameObject* grid = MakeBox("Grid", canvas, {0, 0}, {500, 500});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 80};
    layout->spacing = {10, 20};
    layout->constraint = c.constraint;
    layout->constraintCount = c.count;
    std::vector<GameObject*> cells;
    // Eight cells make two fixed rows four columns wide. They start at 1 x 1 so that the size
    // check below proves the grid sets their size.
    for (int i = 0; i < 8; ++i) cells.push_back(MakeBox("Cell" + std::to_string(i), grid, {0, 0}, {1, 1}));
    Canvas::UpdateLayouts();
    const Vector2 expected = FromCenter(c.seventh.x, c.seventh.y);
    // Columns are 100 + 10 = 110 apart and rows 80 + 20 = 100. In the flexible case four columns
    // need 4 * 100 + 3 * 10 = 430 and fit in 500, while five would need 540.
    EXPECT_EQ(*RectOf(cells[6])->ScreenCenter(), expected) << "constraint " << static_cast<int>(c.constraint);
    EXPECT_EQ(RectOf(cells[6])->rect().size(), (Vector2{100, 80}));
  }
}

// An image drawn only outside its mask, as a cut-out overlay does it.
struct CutOut : Image {
  // Keeps the reference value set for the masks above and changes only the comparison, so the
  // image is drawn where those masks do not match.
  Material materialForRendering() const override {
    Material copy = Image::materialForRendering();
    copy.SetInt(StencilRule::kComparison, static_cast<int>(CompareFunction::NotEqual));
    return copy;
  }
};

TEST_F(UiWidgetsTest, RenderingMaterialCarriesTheStencilOfTheMasksAbove) {
  GameObject* canvas = MakeCanvas();
  GameObject* outer = MakeBox("Outer", canvas, {0, 0}, {400, 400});
  outer->AddComponent<Mask>();
  GameObject* inner = MakeBox("Inner", outer, {0, 0}, {200, 200});
  inner->AddComponent<Mask>();
  GameObject* free = MakeBox("Free", canvas, {0, 0}, {50, 50});
  // Made without MakeBox, whose boxes already carry an Image, so that CutOut is the only image on
  // this object.
  GameObject* hole = GameObject::Create<RectTransform>("Hole", inner->transform());
  auto* cutOut = hole->AddComponent<CutOut>();
  cutOut->material.SetInt("_Colour", 7);

  const Material plain = free->GetComponent<Image>()->materialForRendering();
  EXPECT_FALSE(plain.HasProperty(StencilRule::kComparison));
  const Material once = outer->GetComponent<Image>()->materialForRendering();
  EXPECT_EQ(once.GetInt(StencilRule::kComparison), static_cast<int>(CompareFunction::Equal));
  EXPECT_EQ(once.GetInt(StencilRule::kReference), 1);
  const Material twice = inner->GetComponent<Image>()->materialForRendering();
  // Each nested mask adds one bit to the reference: 1 for the outer, 1 + 2 = 3 for the inner.
  EXPECT_EQ(twice.GetInt(StencilRule::kReference), 3);

  const Material cut = cutOut->materialForRendering();
  EXPECT_EQ(cut.GetInt(StencilRule::kComparison), static_cast<int>(CompareFunction::NotEqual));
  // The hole is no mask itself, so it has the same reference as the inner mask it lies under.
  EXPECT_EQ(cut.GetInt(StencilRule::kReference), 3);
  EXPECT_EQ(cut.GetInt("_Colour"), 7);
  EXPECT_FALSE(cutOut->material.HasProperty(StencilRule::kComparison)) << "the image's own material stays as it was";
}

}  // namespace
