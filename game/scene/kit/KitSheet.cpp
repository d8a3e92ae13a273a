/*
 * Builds a page that shows the kit's pieces together, in bands from top to bottom: chips, a panel,
 * buttons, glyphs, text samples and a tab bar. Positions are written for a canvas 1080 wide and
 * 1920 high, so a band is given by its top edge and 1920 less its bottom edge. Chips, rows and
 * buttons are made centred, then placed again at their spot. Loop limits are plain numbers that
 * must match the arrays they index.
 */
#include "game/scene/kit/KitSheet.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scene/kit/KitBadge.h"
#include "game/scene/kit/KitButton.h"
#include "game/scene/kit/KitColors.h"
#include "game/scene/kit/KitLayout.h"
#include "game/scene/kit/KitListRow.h"
#include "game/scene/kit/KitPanel.h"
#include "game/scene/kit/KitShape.h"
#include "game/scene/kit/KitSlider.h"
#include "game/scene/kit/KitTabs.h"
#include "game/scene/kit/KitText.h"
#include "game/scene/kit/KitToggle.h"
#include "game/services/SliderUI.h"

namespace {

using engine::TextAnchor;

void BuildKitSheet(engine::World& world) {
  engine::Canvas& canvas = engine::Canvas::Create(world, "Canvas");
  engine::GameObject& page = kit::Node(canvas.gameObject(), "KitSheet");
  kit::Fill(page);
  page.AddComponent<engine::Image>().SetColor(kit::color::kPage);

  // Counter chips and a badge along the top.
  engine::GameObject& chips = kit::Node(page, "Chips");
  // Runs from 30 to 140 below the page's top: 110 high and 1080 - 60 = 1020 wide.
  kit::Band(chips, 30, 1920 - 140, 30);
  const char* icons[] = {"icon_coin", "icon_gem", "icon_fame"};
  const char* amounts[] = {"12.5M", "1,250", "98.7K"};
  for (int i = 0; i < 3; ++i) {
    auto chip = kit::CounterChip(chips, std::string("Chip") + std::to_string(i), icons[i], amounts[i]);
    // Steps of 345 are a 315 chip and a 30 gap, giving 30, 375 and 720. The amount's box is
    // stretched with the chip, so it follows the new width.
    kit::Place(*chip.root, kit::kLeft, {30.0f + 345.0f * static_cast<float>(i), 0}, {315, 96});
  }

  // A panel with its title bar, rows with a toggle, a slider and a button.
  kit::PanelParts panel = kit::Panel(page, "Panel", {1000, 850});
  // Pinned 170 down and 850 high, the panel ends at 1020, just above the buttons' band at 1030.
  kit::Place(*panel.root, kit::kTop, {0, -170}, {1000, 850});
  kit::TitleBar(*panel.root, "Settings");
  engine::GameObject& rows = kit::Node(*panel.content, "Rows");
  // The content already starts 36 below the panel's top, so the rows begin at 168, under a title
  // bar that ends at 142.
  kit::Band(rows, kit::kTitleBarHeight, 0, 0);
  auto music = kit::ListRow(rows, "MusicRow", {900, 150}, "kit_icon_music", "Music", "Volume");
  kit::Place(*music.root, kit::kTop, {0, -10}, {900, 150});
  kit::Toggle(*music.right, "Toggle", true);
  // The slot is widened to 420 for the 400 slider, which leaves 302 for the title; with no detail,
  // the title takes the whole text box.
  auto sfx = kit::ListRow(rows, "SoundRow", {900, 150}, "kit_icon_sound", "Sound", "", 420);
  kit::Place(*sfx.root, kit::kTop, {0, -175}, {900, 150});
  kit::Slider(*sfx.right, "Slider", 400).SetSliderPosByPercent(0.6f);
  auto lang = kit::ListRow(rows, "LanguageRow", {900, 150}, "kit_icon_globe", "Language", "English");
  kit::Place(*lang.root, kit::kTop, {0, -340}, {900, 150});
  // Fits the default slot, which is 260 wide and 150 - 24 = 126 high.
  kit::Button(*lang.right, "Change", "Change", kit::ButtonStyle::Secondary, {240, 110});
  auto save = kit::ListRow(rows, "SaveRow", {900, 150}, "kit_icon_cloud", "Save", "");
  kit::Place(*save.root, kit::kTop, {0, -505}, {900, 150});
  kit::Toggle(*save.right, "Toggle", false);

  // Buttons in every style, and the round ones.
  engine::GameObject& buttons = kit::Node(page, "Buttons");
  kit::Band(buttons, 1030, 1920 - 1500, 40);
  const std::pair<const char*, kit::ButtonStyle> styles[] = {
      {"Primary", kit::ButtonStyle::Primary}, {"Secondary", kit::ButtonStyle::Secondary},
      {"Accent", kit::ButtonStyle::Accent},   {"Gem", kit::ButtonStyle::Gem},
      {"Danger", kit::ButtonStyle::Danger},   {"Disabled", kit::ButtonStyle::Disabled}};
  // The remainder picks the column and the quotient the row: i = 4 lands at x 335, y -150, the
  // second button of the second row.
  for (int i = 0; i < 6; ++i) {
    engine::Button& b = kit::Button(buttons, styles[i].first, styles[i].first, styles[i].second, {310, 126});
    kit::Place(b.gameObject(), kit::kTopLeft, {static_cast<float>(i % 3) * 335.0f, -static_cast<float>(i / 3) * 150.0f},
               {310, 126});
  }
  const char* round[] = {"close", "gear", "left", "right", "plus", "info"};
  for (int i = 0; i < 6; ++i) {
    // The close button comes with its own style and a size of 108; the Place below gives all six
    // roots the same 120 square.
    engine::Button& b = i == 0 ? kit::CloseButton(buttons, "Close")
                               : kit::IconButton(buttons, std::string("Icon") + round[i], round[i]);
    kit::Place(b.gameObject(), kit::kTopLeft, {20.0f + static_cast<float>(i) * 170.0f, -310.0f}, {120, 120});
    if (i == 1) kit::Badge(b.gameObject(), "Badge", "3");
  }

  // Every glyph of the kit.
  engine::GameObject& glyphs = kit::Node(page, "Glyphs");
  kit::Band(glyphs, 1490, 1920 - 1550, 40);
  const char* names[] = {"album", "bell", "check", "close", "cloud", "crown", "door", "gear", "gem", "globe", "heart", "info",
                         "left", "link", "lock", "mail", "music", "pack", "plus", "right", "shop", "sound", "star", "trash",
                         "trophy", "user"};
  float gx = 0;
  for (const char* name : names) {
    engine::GameObject& glyph = kit::Node(glyphs, name);
    kit::Place(glyph, kit::kLeft, {gx, 0}, {36, 36});
    // The 26 glyphs stand 38.5 apart, so the last starts at 962.5 and ends at 998.5, inside the
    // 1000 wide band.
    gx += 38.5f;
    auto& image = glyph.AddComponent<engine::Image>();
    image.SetSprite(std::string("kit_icon_") + name);
    image.SetColor(kit::color::kOnColorSoft);
  }

  // Text styles.
  engine::GameObject& texts = kit::Node(page, "Texts");
  kit::Band(texts, 1560, 1920 - 1700, 40);
  struct Sample {
    const char* text;
    kit::TextStyle style;
    engine::Color color;
  };
  const Sample samples[] = {{"Title", kit::TextStyle::Title, kit::color::kOnColor},
                            {"Heading", kit::TextStyle::Heading, kit::color::kOnColor},
                            {"Body text", kit::TextStyle::Body, kit::color::kOnColorSoft},
                            {"Caption", kit::TextStyle::Caption, kit::color::kOnColorSoft},
                            {"1,234,567", kit::TextStyle::Number, kit::color::kTabFocused}};
  // One width for each sample, matched by index; with the 2 unit gap the boxes start at 0, 212,
  // 454, 656 and 818.
  const float widths[] = {210, 240, 200, 160, 190};
  float x = 0;
  for (int i = 0; i < 5; ++i) {
    engine::GameObject& box = kit::Node(texts, samples[i].text);
    kit::Place(box, kit::kLeft, {x, 0}, {widths[i], 120});
    x += widths[i] + 2;
    kit::AddPlainText(box, "Text", samples[i].text, samples[i].style, TextAnchor::MiddleLeft).SetColor(samples[i].color);
  }

  // The bottom bar with six tabs, the third focused.
  auto bar = kit::BottomBar(page, "BottomBar");
  const char* tabIcons[] = {"shop", "album", "pack", "trophy", "crown", "gear"};
  const char* tabLabels[] = {"Shop", "Album", "Packs", "Ranking", "Champions", "Settings"};
  for (int i = 0; i < 6; ++i) {
    // The focused tab is wider: one of 270 and five of 162 add up to 1080, the full width of the
    // canvas.
    const bool focused = i == 2;
    auto tab = kit::Tab(*bar.buttons, std::string("Tab") + std::to_string(i), tabIcons[i], tabLabels[i],
                        focused ? 270.0f : 162.0f, 176.0f);
    if (focused) {
      kit::SetBoxColor(*tab.background, kit::color::kTabFocused);
      // What gets switched on is the object holding the label, not the label itself.
      tab.label->gameObject().parent()->SetActive(true);
      tab.arrow->SetActive(true);
      tab.icon->SetColor(kit::color::kInk);
    }
    if (i == 0) tab.notification->SetActive(true);
    if (i == 4) {
      tab.locked->SetActive(true);
      tab.icon->SetColor({1, 1, 1, 0.25f});
    }
  }
}

}  // namespace

// BuildKitSheet has internal linkage, so registering it under this scene name is how the rest of
// the program gets to it.
void RegisterKitSheetScene(engine::World& world) { world.RegisterScene("KitSheet", BuildKitSheet); }
