#include "game/cards/CardKind.h"

#include <array>
#include <cmath>

#include "game/cards/InventoryBase.h"
#include "game/core/Localize.h"

namespace {

constexpr int kRarityRows = 5;
constexpr int kBorderCount = 6;

struct RarityFame {
  float base;
  float weight;
};

// Base fame and weight by rarity; SuperLegend shares the fallback row (1, 1).
constexpr std::array<RarityFame, kRarityRows> kRarityFame{{{1.0f, 4.0f}, {10.0f, 3.0f}, {80.0f, 1.5f}, {500.0f, 1.0f},
                                                           {1.0f, 1.0f}}};

struct BorderStep {
  float k;
  float add;
};

// Index = border value; Base takes the rarity's base fame unchanged.
constexpr std::array<BorderStep, kBorderCount> kBorderStep{
    {{0.0f, 0.0f}, {0.1f, 2.0f}, {0.2f, 4.0f}, {0.35f, 10.0f}, {0.65f, 22.0f}, {1.1f, 46.0f}}};

// Round half to even of the single-precision value, as the economy's integers are made.
int RoundToInt(float value) { return static_cast<int>(std::nearbyint(static_cast<double>(value))); }

int ComputeFame(const RarityFame& row, int border, bool isFoil) {
  int fame = static_cast<int>(row.base);
  if (border >= 1 && border < kBorderCount) {
    const BorderStep& step = kBorderStep[static_cast<size_t>(border)];
    // Single precision, one rounding per operation in this order, then half to even (Rare Gold lands on 30.5: 30).
    float t = row.weight * step.k;
    t = t + 1.0f;
    t = t * row.base;
    t = t + step.add;
    fame = RoundToInt(t);
  }
  if (isFoil) {
    float t = row.weight * 2.25f;
    t = t + 1.0f;
    t = t * static_cast<float>(fame);
    fame = RoundToInt(t);
  }
  return fame;
}

// Every value of the rule, computed once: a fame lookup is then an index, with no float work or allocation.
using FameTable = std::array<std::array<std::array<int, 2>, kBorderCount>, kRarityRows>;

const FameTable& Table() {
  static const FameTable table = [] {
    FameTable t{};
    for (int r = 0; r < kRarityRows; ++r)
      for (int b = 0; b < kBorderCount; ++b)
        for (int f = 0; f < 2; ++f)
          t[static_cast<size_t>(r)][static_cast<size_t>(b)][static_cast<size_t>(f)] =
              ComputeFame(kRarityFame[static_cast<size_t>(r)], b, f == 1);
    return t;
  }();
  return table;
}

}  // namespace

int CardKind::GetCardFameAmount(ERarity rarity, ECardBorderType cardBorder, bool isFoil) {
  int r = static_cast<int>(rarity);
  if (r < 0 || r >= kRarityRows) r = static_cast<int>(ERarity::SuperLegend);
  int b = static_cast<int>(cardBorder);
  if (b < 0 || b >= kBorderCount) b = 0;  // borders outside the six count as Base
  return Table()[static_cast<size_t>(r)][static_cast<size_t>(b)][isFoil ? 1 : 0];
}

int CardKind::GetCardFameAmount(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, bool) {
  const MonsterData* data = InventoryBase::GetMonsterData(monsterType);
  return data != nullptr ? GetCardFameAmount(data->Rarity, cardBorder, isFoil) : 0;
}

std::string CardKind::GetCardBorderName(ECardBorderType cardBorder) {
  // The labels run one step behind the enumerators: Silver shows as bronze, Gold as silver, EX as gold.
  switch (cardBorder) {
    case ECardBorderType::FirstEdition: return Localize("First Edition");
    case ECardBorderType::Silver: return Localize("Bronze Edition");
    case ECardBorderType::Gold: return Localize("Silver Edition");
    case ECardBorderType::EX: return Localize("Gold Edition");
    case ECardBorderType::FullArt: return "GX";
    case ECardBorderType::Base: break;
  }
  return Localize("Basic");
}

std::string CardKind::GetRarityName(ERarity rarity) {
  switch (rarity) {
    case ERarity::Common: return Localize("Common");
    case ERarity::Rare: return Localize("Rare");
    case ERarity::Epic: return "Super Rare";
    case ERarity::Legendary: return "Ultra Rare";
    case ERarity::SuperLegend: break;
  }
  return "EX Ultra Rare";
}

std::string CardKind::GetFullCardTypeName(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil) {
  std::string label = GetCardBorderName(cardBorder);
  if (const MonsterData* data = InventoryBase::GetMonsterData(monsterType)) label += " " + data->GetRarityName();
  if (isFoil) label += " " + Localize("Foil");
  return label;
}
