/*
 * Tests the conversion between CGameData and NRBF, the .NET binary serialization format. Bytes can
 * be read straight into a record by GameDataReader or by way of a Graph of objects, and the tests
 * hold both ways to the same result. Damaged input must be refused without touching the target.
 * For wrong but well-formed input, helpers build the graph of the "full" fixture, alter it, write
 * it out and look for the expected reason in the decoder's error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/player/save/GameDataCodec.h"
#include "game/player/save/GameDataReader.h"
#include "game/player/save/NrbfReader.h"
#include "game/player/save/NrbfWriter.h"
#include "tests/game/player/save/SaveFixtures.h"

namespace {

using save::GameDataCodec;
using namespace save::nrbf;

std::vector<uint8_t> Encode(const CGameData& record) {
  std::vector<uint8_t> bytes;
  std::string error;
  // ASSERT macros need a function returning void, so this uses EXPECT: a failure is recorded and
  // the caller still receives whatever bytes were produced.
  EXPECT_TRUE(GameDataCodec::Encode(record, bytes, &error)) << error;
  return bytes;
}

CGameData WithTime(int64_t ticks, engine::DateTimeKind kind) {
  CGameData d = savetest::Fixture("full");
  d.m_LastLocalExitTime = engine::DateTime{ticks, kind};
  return d;
}

TEST(GameDataCodec, RoundTripKeepsEveryValue) {
  // The times cover the three kinds and the largest legal tick count. The local one ends in 1
  // because a detour through double, whose steps are 128 wide at this size, would lose that digit.
  const std::vector<std::pair<std::string, CGameData>> cases = {
      {"full", savetest::Fixture("full")},
      {"nulls", savetest::Fixture("nulls")},
      {"empty", savetest::Fixture("empty")},
      {"unspecified time", WithTime(638000000000000000, engine::DateTimeKind::Unspecified)},
      {"local time", WithTime(638000000000000001, engine::DateTimeKind::Local)},
      {"latest time", WithTime(engine::DateTime::kMaxTicks, engine::DateTimeKind::Utc)},
  };
  for (const auto& [name, record] : cases) {
    CGameData back;
    std::string error;
    ASSERT_TRUE(GameDataCodec::Decode(Encode(record), back, &error)) << name << ": " << error;
    EXPECT_EQ(back, record) << name;
  }
}

// What the direct reader accepts, the graph path must read to the same record.
void ExpectSameAsGraph(std::span<const uint8_t> bytes, const std::string& what) {
  CGameData direct;
  // A refusal by the direct reader is no failure here, since it may leave input to the graph path.
  // Only the opposite is checked: it must not accept what the graph path refuses or reads
  // differently.
  if (!save::GameDataReader::Read(bytes, direct)) return;
  CGameData graph;
  std::string error;
  ASSERT_TRUE(GameDataCodec::DecodeThroughGraph(bytes, graph, &error)) << what << ": the direct reader took " << error;
  ASSERT_EQ(Encode(direct), Encode(graph)) << what;  // by the bytes: a flipped float may be a NaN
}

TEST(GameDataCodec, DirectPathsGiveWhatTheGraphGives) {
  CGameData shared = savetest::Fixture("full");
  shared.m_LastLoginBackendID = shared.m_PlayerName;
  const std::vector<std::pair<std::string, CGameData>> cases = {
      {"full", savetest::Fixture("full")},
      {"nulls", savetest::Fixture("nulls")},
      {"empty", savetest::Fixture("empty")},
      {"local time", WithTime(638000000000000001, engine::DateTimeKind::Local)},
      {"one list null", [] {
         // The lambda is called on the spot to build one record with a single null list among
         // filled ones, a mix that neither "full" nor "nulls" gives.
         CGameData d = savetest::Fixture("full");
         d.m_ChampionCardCollectedList.reset();
         return d;
       }()},
  };
  for (const auto& [name, record] : cases) {
    std::vector<uint8_t> viaGraph;
    ASSERT_TRUE(GameDataCodec::EncodeThroughGraph(record, viaGraph)) << name;
    // The bytes themselves are compared, so a save comes out identical whichever way it was
    // written.
    EXPECT_EQ(Encode(record), viaGraph) << name;
    CGameData direct;
    // For ordinary records, falling back is not good enough: the direct reader has to take them
    // itself.
    ASSERT_TRUE(save::GameDataReader::Read(viaGraph, direct)) << name << ": left to the graph path";
    EXPECT_EQ(direct, record) << name;
  }
}

TEST(GameDataCodec, DirectReaderSharesStringsAndListShapes) {
  // The runtime writes one string object for two members holding the same string, and may leave a list's
  // array longer than the list.
  Graph graph;
  ASSERT_TRUE(GameDataCodec::ToGraph(savetest::Fixture("full"), graph));
  ClassObject& root = std::get<ClassObject>(graph.objects.at(graph.rootId));
  // Gives a member's position, which is also its position in values. An unknown name gives the
  // size of the list, which is out of range, so the names must match exactly.
  const auto at = [&](const char* member) {
    const auto& names = root.info->memberNames;
    return static_cast<size_t>(std::find(names.begin(), names.end(), member) - names.begin());
  };
  // Copying the value copies the reference, so both members now point to one string object.
  root.values[at("m_LastLoginBackendID")] = root.values[at("m_PlayerName")];
  const int32_t listId = std::get<Ref>(root.values[at("m_ChampionCardCollectedList")]).id;
  auto& list = std::get<ClassObject>(graph.objects.at(listId));
  auto& items = std::get<PrimitiveArray>(graph.objects.at(std::get<Ref>(list.values[0]).id));
  // The array grows to eight zero-filled items, and its data and declared length must change
  // together. The list's own count stays as it was, so the extra zeros must not appear in the
  // record that is read.
  items.bits.resize(8, 0);
  items.shape.lengths = {8};
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(NrbfWriter::Write(graph, bytes));
  CGameData direct;
  ASSERT_TRUE(save::GameDataReader::Read(bytes, direct));
  CGameData expected = savetest::Fixture("full");
  expected.m_LastLoginBackendID = expected.m_PlayerName;
  EXPECT_EQ(direct, expected);
}

TEST(GameDataCodec, DirectReaderTakesNothingTheGraphRefuses) {
  const std::vector<uint8_t> empty = Encode(savetest::Fixture("empty"));
  // Each byte is damaged by four single-bit flips and one full inversion. The "empty" record keeps
  // the input short, since each damaged copy may be decoded by both paths.
  for (size_t i = 0; i < empty.size(); ++i) {
    for (const uint8_t mask : {0x01, 0x02, 0x40, 0x80, 0xFF}) {
      std::vector<uint8_t> bad = empty;
      bad[i] ^= mask;
      ExpectSameAsGraph(bad, "byte " + std::to_string(i) + " ^ " + std::to_string(mask));
    }
  }
  const std::vector<uint8_t> full = Encode(savetest::Fixture("full"));
  // Steps of seven only sample the cuts for the direct reader. The truncation test below tries
  // each length through Decode.
  for (size_t length = 0; length < full.size(); length += 7) {
    CGameData out;
    EXPECT_FALSE(save::GameDataReader::Read(std::span(full.data(), length), out)) << "length " << length;
  }
}

TEST(GameDataCodec, NullAndEmptyStayApart) {
  CGameData back;
  ASSERT_TRUE(GameDataCodec::Decode(Encode(savetest::Fixture("empty")), back));
  ASSERT_TRUE(back.m_PlayerName.has_value());
  EXPECT_EQ(*back.m_PlayerName, "");
  ASSERT_TRUE(back.m_CardCollectedList.has_value());
  EXPECT_TRUE(back.m_CardCollectedList->empty());
  // The same target is used again while it still holds empty values, so the decoder must actively
  // reset them to null and not just skip them.
  ASSERT_TRUE(GameDataCodec::Decode(Encode(savetest::Fixture("nulls")), back));
  EXPECT_FALSE(back.m_PlayerName.has_value());
  EXPECT_FALSE(back.m_CardCollectedList.has_value());
  EXPECT_FALSE(back.m_ShowBottomButtonNotification.has_value());
}

TEST(GameDataCodec, RefusesATimeTheFormatCannotHold) {
  std::vector<uint8_t> bytes;
  std::string error;
  // kMaxTicks itself round-trips above, so one more is the first value refused at the top, and -1
  // is the first refused below zero.
  EXPECT_FALSE(GameDataCodec::Encode(WithTime(engine::DateTime::kMaxTicks + 1, engine::DateTimeKind::Utc), bytes, &error));
  EXPECT_NE(error.find("m_LastLocalExitTime"), std::string::npos) << error;
  EXPECT_FALSE(GameDataCodec::Encode(WithTime(-1, engine::DateTimeKind::Utc), bytes, &error));
}

TEST(GameDataCodec, EveryTruncationFails) {
  const std::vector<uint8_t> bytes = Encode(savetest::Fixture("full"));
  for (size_t length = 0; length < bytes.size(); ++length) {
    // The target starts with a known record, which shows whether a failed read has written part of
    // its result into it.
    CGameData out = savetest::Fixture("nulls");
    ASSERT_FALSE(GameDataCodec::Decode(std::span(bytes.data(), length), out)) << "length " << length;
    ASSERT_EQ(out, savetest::Fixture("nulls")) << "a failed read must leave the target alone";
  }
}

TEST(GameDataCodec, FlippedBytesNeverCrash) {
  // Every byte of a small save, each flipped three ways: the reader either refuses or yields a record
  // that writes back out.
  const std::vector<uint8_t> bytes = Encode(savetest::Fixture("empty"));
  int refused = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    for (const uint8_t mask : {0x01, 0x80, 0xFF}) {
      std::vector<uint8_t> bad = bytes;
      bad[i] ^= mask;
      CGameData out;
      if (GameDataCodec::Decode(bad, out)) {
        std::vector<uint8_t> again;
        // Encode refuses times out of range, so a damaged time that slipped through decoding would
        // be caught here.
        EXPECT_TRUE(GameDataCodec::Encode(out, again)) << "byte " << i;
      } else {
        ++refused;
      }
    }
  }
  // Guards against a decoder that accepts everything, which could otherwise pass the loop.
  EXPECT_GT(refused, 0);
}

// A graph of the full fixture, changed by `mutate`, written and read back.
std::string DecodeError(void (*mutate)(Graph&)) {
  Graph graph;
  EXPECT_TRUE(GameDataCodec::ToGraph(savetest::Fixture("full"), graph));
  mutate(graph);
  std::vector<uint8_t> bytes;
  std::string error;
  // The altered graph must still be writable, so that the error returned comes from decoding and
  // not from the writer.
  EXPECT_TRUE(NrbfWriter::Write(graph, bytes, &error)) << error;
  CGameData out;
  // This text contains none of the expected reasons, so a wrongly accepted record fails the
  // caller's search with a readable message.
  if (GameDataCodec::Decode(bytes, out, &error)) return "decoded";
  return error;
}

// The reference points into the graph, so edits made through it change what is written. It must
// not outlive the graph.
ClassObject& Root(Graph& g) { return std::get<ClassObject>(g.objects.at(g.rootId)); }

// Class info is held by shared pointer and other objects may point to the same one. A copy is
// edited and swapped in, so the change reaches this object only.
void ReplaceInfo(ClassObject& object, void (*edit)(ClassInfo&)) {
  auto info = std::make_shared<ClassInfo>(*object.info);
  edit(*info);
  object.info = info;
}

// A missing member gives the number of names, which is not a valid index into values, so callers
// must pass names that exist.
size_t IndexOf(const ClassObject& object, const std::string& member) {
  const auto& names = object.info->memberNames;
  return static_cast<size_t>(std::find(names.begin(), names.end(), member) - names.begin());
}

TEST(GameDataCodec, RefusesRecordsOfTheWrongShape) {
  struct Case {
    const char* what;
    void (*mutate)(Graph&);
    const char* reason;
  };
  const Case cases[] = {
      {"another class", [](Graph& g) { ReplaceInfo(Root(g), [](ClassInfo& i) { i.name = "CPlayerData"; }); },
       "does not hold a CGameData"},
      {"a missing member",
       [](Graph& g) {
         ClassObject& root = Root(g);
         // Names, types and values run in parallel, so all three lose their last entry. Dropping
         // only one would leave a malformed graph instead of a clean record without its last
         // member.
         ReplaceInfo(root, [](ClassInfo& i) {
           i.memberNames.pop_back();
           i.memberTypes->pop_back();
         });
         root.values.pop_back();
       },
       "m_IsDeletingAccount: missing"},
      {"a float where an int belongs",
       [](Graph& g) {
         ClassObject& root = Root(g);
         const size_t at = IndexOf(root, "m_Coin");
         // The inner lambda becomes a plain function pointer and cannot capture `at`, so the
         // position is written as 10. It must equal the position of m_Coin and has to move if
         // members are added or removed before it.
         ReplaceInfo(root, [](ClassInfo& i) { (*i.memberTypes)[10] = MemberType::Of(PrimitiveType::Single); });
         root.values[at] = Primitive::Single(1.0f);
       },
       "m_Coin: wrong type"},
      {"a list where a string belongs",
       [](Graph& g) {
         ClassObject& root = Root(g);
         // Only the reference changes. The member is still declared as before but now leads to a
         // list, so the mismatch shows only when the reference is followed.
         root.values[IndexOf(root, "m_PlayerName")] = root.values[IndexOf(root, "m_CardCollectedList")];
       },
       "m_PlayerName: expected a string"},
      {"a list counting past its items",
       [](Graph& g) {
         ClassObject& root = Root(g);
         auto& list = std::get<ClassObject>(g.objects.at(std::get<Ref>(root.values[IndexOf(root, "m_ChampionCardCollectedList")]).id));
         // Slot 0 of a list refers to its array and slot 1 holds its count. A count of five goes
         // past the items this array has.
         list.values[1] = Primitive::Int32(5);
       },
       "m_ChampionCardCollectedList: list size beyond its items"},
      {"a bool list holding ints",
       [](Graph& g) {
         ClassObject& root = Root(g);
         // The borrowed list is well formed in itself, so only the type of its items can give it
         // away.
         root.values[IndexOf(root, "m_ShowBottomButtonNotification")] = root.values[IndexOf(root, "m_CardCollectedList")];
       },
       "m_ShowBottomButtonNotification: list items of the wrong type"},
      {"a time past year 9999",
       [](Graph& g) {
         ClassObject& root = Root(g);
         // The top two bits hold the kind, with 1 for UTC, and the lower 62 hold the ticks. One
         // tick past the maximum still fits in those 62 bits, so the kind stays valid and only the
         // range check can refuse it.
         root.values[IndexOf(root, "m_LastLocalExitTime")] =
             Primitive::DateTime((uint64_t{1} << 62) | (static_cast<uint64_t>(engine::DateTime::kMaxTicks) + 1));
       },
       "m_LastLocalExitTime: date-time out of range"},
  };
  for (const Case& c : cases) {
    const std::string error = DecodeError(c.mutate);
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(GameDataCodec, ReadsByMemberNameUnderAnyAssembly) {
  Graph graph;
  ASSERT_TRUE(GameDataCodec::ToGraph(savetest::Fixture("full"), graph));
  // Another assembly, the members in reverse order and one member this build does not know.
  for (auto& [id, object] : graph.objects) {
    // Classes without a library name are left as they are. Replacing the info adds no objects, so
    // the loop over the map stays valid.
    if (auto* c = std::get_if<ClassObject>(&object); c != nullptr && !c->info->library.empty()) {
      ReplaceInfo(*c, [](ClassInfo& i) { i.library = "SomeOtherGame, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null"; });
    }
  }
  ClassObject& root = Root(graph);
  // Names and types are reversed here and the values below, so each value still sits beside its
  // own name. Reading by position would mix the members up. The unknown field is then added to all
  // three lists and must be ignored.
  ReplaceInfo(root, [](ClassInfo& i) {
    std::reverse(i.memberNames.begin(), i.memberNames.end());
    std::reverse(i.memberTypes->begin(), i.memberTypes->end());
    i.memberNames.push_back("m_FutureField");
    i.memberTypes->push_back(MemberType::Of(PrimitiveType::Int64));
  });
  std::reverse(root.values.begin(), root.values.end());
  root.values.push_back(Primitive{PrimitiveType::Int64, 5, {}});
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(NrbfWriter::Write(graph, bytes));
  CGameData out;
  std::string error;
  ASSERT_TRUE(GameDataCodec::Decode(bytes, out, &error)) << error;
  EXPECT_EQ(out, savetest::Fixture("full"));
}

}  // namespace

namespace {

TEST(GameDataCodec, ReadsRecordsWrittenWithoutTypeInfo) {
  // Every class record without member types: primitives then arrive as typed primitive records.
  Graph graph;
  ASSERT_TRUE(GameDataCodec::ToGraph(savetest::Fixture("full"), graph));
  for (auto& [id, object] : graph.objects) {
    // The root and the list objects alike lose their member types, so no class record in the file
    // says what its values are.
    if (auto* c = std::get_if<ClassObject>(&object)) ReplaceInfo(*c, [](ClassInfo& i) { i.memberTypes.reset(); });
  }
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(NrbfWriter::Write(graph, bytes));
  const auto read = NrbfReader::Read(bytes);
  ASSERT_TRUE(read);
  // Confirms that the written bytes really lack type info. If the writer had put it back, the
  // decode below would pass without testing anything new.
  ASSERT_FALSE(std::get<ClassObject>(*read->Find(read->rootId)).info->memberTypes.has_value());
  CGameData out;
  std::string error;
  ASSERT_TRUE(GameDataCodec::Decode(bytes, out, &error)) << error;
  EXPECT_EQ(out, savetest::Fixture("full"));
}

}  // namespace
