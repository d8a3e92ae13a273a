/*
 * Drives a CardUI through its public calls on a hand-built card object and reads back the texts,
 * sprites, colours and active flags it leaves on its parts. The usual path is the fixture's Draw:
 * foil and border are stored on the card first, then SetCardUI takes a catalogue entry and turns
 * the stored state into label, fame and artwork. Later calls such as SetAsChampionCard or
 * SetIsUnlocked switch what is visible without being given a monster again. The last test leaves
 * cards aside and runs a material panner for two simulated seconds, then checks the materials
 * after the world quits.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/cards/CardKind.h"
#include "game/cards/CardUI.h"
#include "game/cards/LegendCardGlowTexturePanner.h"
#include "tests/game/cards/CardsWorld.h"

namespace {

// A card face with every part a layout can have, wired as the scene builder would.
class CardFace : public ::testing::Test {
 protected:
  // The body gives every part its own child object, so a test that sees a change on one part knows
  // the card wrote to that part and not to a shared one.
  CardFace() : root(g.world.CreateObject("Card")), card(root.AddComponent<CardUI>()) {
    card.m_NormalGrp = &Child("Normal");
    card.m_ChampionGrp = &Child("Champion");
    card.m_CardFront = &Child("Front");
    card.m_CardBack = &Child("Back");
    card.m_FoilGrp = &Child("Foil");
    card.m_DuplicateSoldGrp = &Child("DuplicateSold");
    card.m_MonsterImage = &Child("Monster").AddComponent<engine::Image>();
    card.m_ChampionMonsterImage = &Child("ChampionMonster").AddComponent<engine::Image>();
    card.m_CardBorderImage = &Child("Frame").AddComponent<engine::Image>();
    card.m_CardBGImage = &Child("Background").AddComponent<engine::Image>();
    card.m_RarityMarkImage = &Child("RarityMark").AddComponent<engine::Image>();
    card.m_RarityGlowGrp = &Child("RarityGlow");
    card.m_RarityGlowImage = &Child("Halo").AddComponent<engine::Image>();
    // The list holds the addresses of the card's pointer fields, so assigning through text fills
    // the field itself. All eight children are named "Text", which works because they are reached
    // by pointer and not looked up by name.
    for (auto* text : {&card.m_FirstEditionText, &card.m_MonsterNameText, &card.m_ChampionMonsterNameText,
                       &card.m_NumberText, &card.m_FameText, &card.m_RarityText, &card.m_Stat1Text, &card.m_Stat2Text})
      *text = &Child("Text").AddComponent<engine::Text>();
  }

  engine::GameObject& Child(const std::string& name) { return g.world.CreateObject(name, &root); }

  // SetCardUI receives only the monster, so foil and border have to be on the card before it runs.
  // With the calls reversed, the label and fame would describe the border of the previous draw.
  void Draw(EMonsterType type, ECardBorderType border, bool foil) {
    card.SetAsFoil(foil);
    card.SetCardBorder(border);
    card.SetCardUI(InventoryBase::GetMonsterData(type));
  }

  // Members are built in declaration order: the world, then root inside it, then the card on root.
  // Moving g below the references would make the constructor use a world that does not exist yet.
  CardsWorld g;
  engine::GameObject& root;
  CardUI& card;
};

TEST_F(CardFace, DrawsEveryPartOfAFoilFirstEditionCard) {
  // The sold marker starts on and the fame text starts disabled, the opposite of what is expected
  // below, so the draw has to change both for the test to pass.
  card.m_DuplicateSoldGrp->SetActive(true);
  card.m_FameText->SetEnabled(false);
  Draw(EMonsterType::x0D, ECardBorderType::FirstEdition, true);
  const MonsterData& data = *InventoryBase::GetMonsterData(EMonsterType::x0D);
  EXPECT_EQ(card.m_FirstEditionText->text(), "1st Edition Foil");
  EXPECT_EQ(card.m_FameText->text(), "1794");  // legendary, first edition, foil
  EXPECT_TRUE(card.m_FameText->enabled());
  EXPECT_EQ(card.m_MonsterNameText->text(), data.GetName());
  // The number text carries the printed HP, not a position in the catalogue; the two stat texts
  // carry ATK and DEF.
  EXPECT_EQ(card.m_NumberText->text(), std::to_string(data.HP));
  EXPECT_EQ(card.m_Stat1Text->text(), std::to_string(data.ATK));
  EXPECT_EQ(card.m_Stat2Text->text(), std::to_string(data.DEF));
  EXPECT_EQ(card.m_RarityText->text(), "Ultra Rare");
  EXPECT_EQ(card.m_MonsterImage->sprite(), "monster_x0D");
  EXPECT_EQ(card.m_CardBorderImage->sprite(), "card_frame_FirstEdition");
  EXPECT_EQ(card.m_CardBGImage->sprite(), "card_bg_Fire");  // family 0
  EXPECT_TRUE(card.m_FoilGrp->activeSelf());
  EXPECT_FALSE(card.m_DuplicateSoldGrp->activeSelf());
  EXPECT_TRUE(card.m_NormalGrp->activeSelf());
  EXPECT_FALSE(card.m_ChampionGrp->activeSelf());
  // The addresses are compared, not the values: the card keeps a pointer to the catalogue's own
  // entry, so that entry has to outlive the card's use of it.
  EXPECT_EQ(card.m_MonsterData, &data);
}

TEST_F(CardFace, EditionLabelByBorder) {
  // Enum names and labels are one step apart from Silver on: Silver reads "Bronze Edition", Gold
  // reads "Silver Edition" and EX reads "Gold Edition". Taking a label from the enum name would be
  // wrong for these.
  const std::pair<ECardBorderType, const char*> cases[] = {
      {ECardBorderType::Base, "Basic"},          {ECardBorderType::FirstEdition, "1st Edition"},
      {ECardBorderType::Silver, "Bronze Edition"}, {ECardBorderType::Gold, "Silver Edition"},
      {ECardBorderType::EX, "Gold Edition"},     {ECardBorderType::FullArt, "GX"}};
  for (const auto& [border, label] : cases) {
    // One card is redrawn for all six borders, so each label must replace the one before it
    // completely.
    Draw(EMonsterType::x9B, border, false);
    EXPECT_EQ(card.m_FirstEditionText->text(), label);
    EXPECT_FALSE(card.m_FoilGrp->activeSelf());
  }
}

TEST_F(CardFace, TheRememberedBorderDecidesTheFameAndLabel) {
  Draw(EMonsterType::x0B, ECardBorderType::Gold, false);
  card.SetCardBorder(ECardBorderType::EX);  // frame follows at once, text only on the next draw
  EXPECT_EQ(card.m_CardBorderImage->sprite(), "card_frame_EX");
  // 30 is still the fame for Gold. The redraw below works it out again with the remembered EX
  // border and gets 52 for the same monster.
  EXPECT_EQ(card.m_FameText->text(), "30");
  card.SetCardUI(InventoryBase::GetMonsterData(EMonsterType::x0B));
  EXPECT_EQ(card.m_FameText->text(), "52");
  EXPECT_EQ(card.m_FirstEditionText->text(), "Gold Edition");
}

TEST_F(CardFace, LockingShowsTheBackAndALayoutWithoutAFront) {
  card.SetIsUnlocked(false);
  EXPECT_TRUE(card.m_CardBack->activeSelf());
  EXPECT_FALSE(card.m_CardFront->activeSelf());
  card.SetIsUnlocked(true);
  EXPECT_FALSE(card.m_CardBack->activeSelf());
  EXPECT_TRUE(card.m_CardFront->activeSelf());
  // A layout may lack a front. Locking must then skip the missing part and still show the back
  // instead of following the null pointer.
  card.m_CardFront = nullptr;
  card.SetIsUnlocked(false);
  EXPECT_TRUE(card.m_CardBack->activeSelf());
}

TEST_F(CardFace, ChampionFormShowsWhatWasDrawnLast) {
  Draw(EMonsterType::x10DD, ECardBorderType::Base, false);
  // No monster is passed here, so the champion name and picture must come from what the preceding
  // draw left on the card. That is why the draw has to come first.
  card.SetAsChampionCard();
  EXPECT_FALSE(card.m_NormalGrp->activeSelf());
  EXPECT_TRUE(card.m_ChampionGrp->activeSelf());
  EXPECT_EQ(card.m_ChampionMonsterNameText->text(), InventoryBase::GetMonsterData(EMonsterType::x10DD)->GetName());
  EXPECT_EQ(card.m_ChampionMonsterImage->sprite(), "monster_x10DD");
}

TEST_F(CardFace, ChampionFrameLeavesWithTheNormalLayout) {
  Draw(EMonsterType::x0A, ECardBorderType::EX, false);
  card.SetAsChampionCard();
  EXPECT_EQ(card.m_CardBorderImage->sprite(), "card_champion_frame_EX");
  // SetCardBorder is not called again, so SetCardUI itself must swap the champion frame for the
  // normal one, using the EX border that is still remembered.
  card.SetCardUI(InventoryBase::GetMonsterData(EMonsterType::x0B));  // the widget reused for a normal card
  EXPECT_EQ(card.m_CardBorderImage->sprite(), "card_frame_EX");
}

TEST_F(CardFace, RarityMarkColourAndGlowFollowTheRarity) {
  struct Case {
    EMonsterType type;
    const char* mark;
    bool glows;
  };
  // The two cases sit at opposite ends of the rarity scale. The common one runs first, so the glow
  // must be switched on for the legendary one on the same card.
  for (const Case& c : {Case{EMonsterType::x0A, "rarity_Common", false}, Case{EMonsterType::x0D, "rarity_Legendary", true}}) {
    const MonsterData& data = *InventoryBase::GetMonsterData(c.type);
    Draw(c.type, ECardBorderType::Base, false);
    EXPECT_EQ(card.m_RarityMarkImage->sprite(), c.mark);
    EXPECT_EQ(card.m_RarityGlowGrp->activeSelf(), c.glows) << c.mark;
    EXPECT_EQ(card.m_RarityText->color(), CardUI::RarityColor(data.Rarity));
  }
  // The loop compares the text colour with RarityColor itself and would pass if that function gave
  // one colour for everything. This line rules that out for the two rarities used.
  EXPECT_NE(CardUI::RarityColor(ERarity::Common), CardUI::RarityColor(ERarity::Legendary));
}

TEST_F(CardFace, NoMonsterKeepsTheFaceAsItWas) {
  Draw(EMonsterType::x0A, ECardBorderType::Base, false);
  // A null monster leaves the face alone: picture and stored entry both stay those of x0A, so a
  // failed lookup does not blank a card already on show.
  card.SetCardUI(nullptr);
  EXPECT_EQ(card.m_MonsterImage->sprite(), "monster_x0A");
  EXPECT_EQ(card.m_MonsterData, InventoryBase::GetMonsterData(EMonsterType::x0A));
}

TEST_F(CardFace, LabelInFrench) {
  // The labels are translated while drawing, so the language has to be set before the draw. A
  // failed switch stops the test here, since the French texts below could not match.
  ASSERT_TRUE(engine::Localization::Current().SetCurrentLanguageCode("fr"));
  Draw(EMonsterType::x0A, ECardBorderType::FirstEdition, true);
  EXPECT_EQ(card.m_FirstEditionText->text(), "1re édition Holo");
  EXPECT_EQ(card.m_RarityText->text(), "Commune");
  // "GX" reads the same in French, and drawing without foil must also drop the "Holo" left by the
  // draw above.
  Draw(EMonsterType::x0A, ECardBorderType::FullArt, false);
  EXPECT_EQ(card.m_FirstEditionText->text(), "GX");
}

// The materials live outside the world and would keep their last offset once it has stopped, which
// is why the panner has to put them back to zero at quit.
TEST(LegendCardGlowTexturePanner, PansBothMaterialsAndCleansThemAtQuit) {
  CardsWorld g;
  engine::Material first("glow1"), second("glow2");
  auto& panner = g.world.CreateObject("Glow").AddComponent<LegendCardGlowTexturePanner>();
  panner.m_Material1 = &first;
  panner.m_Material2 = &second;
  panner.m_SpeedX1 = 1.0f, panner.m_SpeedY1 = 0.5f, panner.m_SpeedX2 = 2.0f, panner.m_SpeedY2 = 3.0f;
  g.Seconds(2.0);
  // The first frame may start the component without an update; allow for one frame.
  const float frame = GameWorld::kFrame;
  // The offset is speed times elapsed time, here 1.0 * 2 s = 2.0, and for y below 0.5 * 2 s = 1.0.
  // The tolerance is the distance covered in one frame plus a little for float rounding, so it
  // scales with each speed.
  EXPECT_NEAR(first.GetFloat("_OffsetX"), 2.0f, 1.0f * frame + 1e-4f);
  EXPECT_NEAR(first.GetTextureOffset("_Texture").y, 1.0f, 0.5f * frame + 1e-4f);
  EXPECT_NEAR(second.GetFloat("_OffsetX"), 4.0f, 2.0f * frame + 1e-4f);
  EXPECT_NEAR(second.GetTextureOffset("_Texture").y, 6.0f, 3.0f * frame + 1e-4f);
  // The horizontal offset is written to two places, a float property and the texture offset, and
  // both must hold exactly the same value.
  EXPECT_EQ(first.GetTextureOffset("_Texture").x, first.GetFloat("_OffsetX"));
  // Quit is called while both materials still exist; they are declared after the world, so at the
  // end of the test they are destroyed before it.
  g.world.Quit();
  EXPECT_EQ(first.GetFloat("_OffsetX"), 0.0f);
  EXPECT_EQ(first.GetTextureOffset("_Texture"), (engine::Vector2{0.0f, 0.0f}));
  EXPECT_EQ(second.GetFloat("_OffsetX"), 0.0f);
  EXPECT_EQ(second.GetTextureOffset("_Texture"), (engine::Vector2{0.0f, 0.0f}));
}

}  // namespace
