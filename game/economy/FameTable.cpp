#include "game/economy/FameTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/cards/CardKind.h"
#include "game/cards/InventoryBase.h"
#include "game/player/CPlayerData.h"

void FameTable::Refresh() {
  const auto& list = InventoryBase::Catalogue().m_DataList;
  if (m_Built && m_BuiltFrom == list.data() && m_BuiltSize == list.size()) return;
  for (int index = 0; index < kEndIndex; ++index) {
    m_Fame[static_cast<size_t>(index)] =
        index < kFirstIndex ? 0
                            : CardKind::GetCardFameAmount(CPlayerData::MonsterOfIndex(index),
                                                          CPlayerData::BorderOfIndex(index),
                                                          CPlayerData::FoilOfIndex(index), false);
  }
  for (int index = 0; index < kEndIndex; ++index)
    m_FameF[static_cast<size_t>(index)] = static_cast<float>(m_Fame[static_cast<size_t>(index)]);
  m_BuiltFrom = list.data();
  m_BuiltSize = list.size();
  m_Built = true;
}

BigNumberValue FameTable::Walk(const std::vector<int>& counts) const {
  // The same sum as adding each slot's amount with BigNumberValue::AddValue in index order, written out so the
  // walk stays in registers: an amount at None is brought down to the total's step by repeated division, added,
  // and the total raised and rounded as AddValue does.
  float value = 0.0f;
  int32_t notation = 0;
  const int end = std::min(kEndIndex, static_cast<int>(counts.size()));
  const int* count = counts.data();
  const float* fame = m_FameF.data();
  for (int index = kFirstIndex; index < end; ++index) {
    const int c = count[index];
    if (c < 1) continue;
    float other = static_cast<float>(c) * fame[index];
    for (int32_t i = 0; i < notation; ++i) other /= 1000.0f;
    value += other;
    while (value >= 1000.0f && std::isfinite(value)) {
      value /= 1000.0f;
      ++notation;
    }
    if (notation == 0) value = BigNumberValue::RoundWhole(value);
  }
  return BigNumberValue(static_cast<ENumberNotation>(notation), value);
}
