/*
 * Tests the reader and writer of the binary record format against each other and against hand-made
 * bytes. One graph covering the record kinds goes out through the writer, back through the reader
 * and out again, and must give identical bytes. Broken input is spelled out with Stream, because
 * the writer refuses to produce much of it. Refusals are checked by their message as well as by
 * the failed result, so a case cannot pass for the wrong reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/save/NrbfReader.h"
#include "game/player/save/NrbfWriter.h"

namespace {

using namespace save::nrbf;

// Builds a stream byte by byte.
struct Stream {
  std::vector<uint8_t> bytes;

  // The builders return the stream itself so that records can be chained in one expression;
  // nothing checks that the chain is well formed, which the broken cases rely on.
  Stream& U8(uint8_t b) {
    bytes.push_back(b);
    return *this;
  }
  Stream& Rec(RecordType t) { return U8(static_cast<uint8_t>(t)); }
  Stream& I32(int32_t v) {
    // Low byte first: 310 is 0x136 and gives 36 01 00 00. Going through uint32_t makes the shift
    // of a negative value plain, so -1 gives four FF bytes.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Stream& Str(const std::string& s) {
    // The format stores a length in groups of seven bits, with the high bit meaning that more
    // follow. One byte is therefore right only up to 127 characters; longer lengths have to be
    // written by hand with U8.
    U8(static_cast<uint8_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // After the root id come the header id and the major and minor version, 1 and 0 here.
  Stream& Header(int32_t root = 1) { return Rec(RecordType::SerializedStreamHeader).I32(root).I32(-1).I32(1).I32(0); }
  Stream& End() { return Rec(RecordType::MessageEnd); }
  // A system class without type info, one member named "m".
  Stream& OneMemberClass(int32_t id) { return Rec(RecordType::SystemClassWithMembers).I32(id).Str("Box").I32(1).Str("m"); }
};

std::shared_ptr<const ClassInfo> Shape(std::string name, std::vector<std::string> members,
                                       std::optional<std::vector<MemberType>> types, std::string library = {}) {
  // Passing nullopt for the types describes a class whose members carry no type information, which
  // is different from a list of types that is empty.
  return std::make_shared<ClassInfo>(ClassInfo{std::move(name), std::move(library), std::move(members), std::move(types)});
}

// Every kind of record the writer can emit, read back.
Graph EveryRecordKind() {
  Graph g;
  g.rootId = 1;
  const auto holder = Shape("Holder", {"a", "b", "c", "d", "e", "f", "g"}, std::nullopt, "Game, Version=1.0.0.0");
  // The values line up with members a to g. The fifth repeats the reference to object 2, the sixth
  // points back at the holder itself, and the last uses the negative id of the nested point.
  g.objects[1] = ClassObject{holder,
                             {Ref{2}, Ref{3}, Ref{4}, Ref{5}, Ref{2}, Ref{1}, Ref{-6}}};
  ObjectArray objects{{ArrayKind::Single, {310}, {}}, MemberType{}, {}};
  // Starting from 310 nulls and filling slots 0, 4, 5 and 309 leaves two runs of nulls: 1 to 3,
  // and 6 to 308. The second is 303 long and does not fit a one-byte count, so both a short and a
  // long run are covered.
  objects.elements.assign(310, Null{});
  objects.elements[0] = Ref{7};
  objects.elements[4] = Primitive{PrimitiveType::Char, 0x2728, {}};
  objects.elements[5] = Primitive{PrimitiveType::Decimal, 0, "-12.50"};
  objects.elements[309] = Ref{7};
  g.objects[2] = std::move(objects);
  // String 7 is also used twice by the array above, so one string object is shared across two
  // arrays.
  g.objects[3] = ObjectArray{{ArrayKind::Single, {3}, {}}, MemberType::String(), {Ref{7}, Null{}, Ref{8}}};
  // Two rows of three make the six values, with lower bounds 1 and -1 instead of zero. The last
  // value has just the top bit set, the smallest Int64, and would expose a lost or extended sign.
  g.objects[4] = PrimitiveArray{{ArrayKind::RectangularOffset, {2, 3}, {1, -1}}, PrimitiveType::Int64,
                                {1, 2, 3, 4, 5, uint64_t{1} << 63}, {}};
  // 0xE9 is a single character code here but takes two bytes in UTF-8, so the bytes written are
  // not simply one per character.
  g.objects[5] = PrimitiveArray{{ArrayKind::Single, {2}, {}}, PrimitiveType::Char, {'a', 0xE9}, {}};
  const auto point = Shape("Point", {"x", "when"},
                           std::vector<MemberType>{MemberType::Of(PrimitiveType::UInt16), MemberType::Of(PrimitiveType::TimeSpan)},
                           "Game, Version=1.0.0.0");
  // The closing `true` marks the object as nested, in step with its negative id. 65535 is the
  // largest UInt16 and would turn into -1 if it were read as signed.
  g.objects[-6] = ClassObject{point, {Primitive{PrimitiveType::UInt16, 65535, {}}, Primitive{PrimitiveType::TimeSpan, 42, {}}}, true};
  g.objects[7] = StringObject{"shared \xe2\x9c\xa8"};
  // An empty string is an object of its own and must not come back as Null.
  g.objects[8] = StringObject{""};
  return g;
}

TEST(NrbfReader, ReadsBackEveryRecordKind) {
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(NrbfWriter::Write(EveryRecordKind(), bytes, &error)) << error;
  const auto g = NrbfReader::Read(bytes, &error);
  ASSERT_TRUE(g) << error;

  const auto& root = std::get<ClassObject>(*g->Find(1));
  EXPECT_EQ(root.Name(), "Holder");
  EXPECT_EQ(root.info->library, "Game, Version=1.0.0.0");
  EXPECT_FALSE(root.info->memberTypes.has_value());
  EXPECT_EQ(std::get<Ref>(root.values[4]).id, 2) << "a second reference to the same object";
  EXPECT_EQ(std::get<Ref>(root.values[5]).id, 1) << "a reference back to the root";

  const auto* objects = g->Deref<ObjectArray>(root.values[0]);
  ASSERT_NE(objects, nullptr);
  ASSERT_EQ(objects->elements.size(), 310u);
  EXPECT_EQ(g->Deref<StringObject>(objects->elements[309])->text, "shared \xe2\x9c\xa8");
  EXPECT_EQ(std::get<Primitive>(objects->elements[4]).bits, 0x2728u);
  EXPECT_EQ(std::get<Primitive>(objects->elements[5]).decimal, "-12.50");
  // Slots 6 and 308 are the two ends of the long null run; with slot 309 checked above, a run that
  // is one too short or too long shows up.
  EXPECT_TRUE(std::holds_alternative<Null>(objects->elements[6]));
  EXPECT_TRUE(std::holds_alternative<Null>(objects->elements[308]));

  const auto* strings = g->Deref<ObjectArray>(root.values[1]);
  ASSERT_NE(strings, nullptr);
  EXPECT_EQ(strings->elementType.binary, BinaryType::String);
  EXPECT_EQ(g->Deref<StringObject>(strings->elements[2])->text, "");

  const auto* grid = g->Deref<PrimitiveArray>(root.values[2]);
  ASSERT_NE(grid, nullptr);
  // The whole shape is compared, because lengths alone would not reveal lost lower bounds.
  EXPECT_EQ(grid->shape, (ArrayShape{ArrayKind::RectangularOffset, {2, 3}, {1, -1}}));
  EXPECT_EQ(grid->bits.back(), uint64_t{1} << 63);
  EXPECT_EQ(g->Deref<PrimitiveArray>(root.values[3])->bits, (std::vector<uint64_t>{'a', 0xE9}));

  const auto* point = g->Deref<ClassObject>(root.values[6]);
  ASSERT_NE(point, nullptr);
  EXPECT_TRUE(point->nested);
  EXPECT_EQ(std::get<Primitive>(point->values[0]).bits, 65535u);

  std::vector<uint8_t> again;
  ASSERT_TRUE(NrbfWriter::Write(*g, again));
  EXPECT_EQ(again, bytes) << "what was read writes back byte for byte";
}

TEST(NrbfReader, RefusesHostileStreams) {
  struct Case {
    const char* what;
    Stream stream;
    const char* reason;
  };
  // Each class is the single member of the one before and none is ever finished. The stream also
  // stops without an end record, so the depth limit has to act before the input runs out to give
  // the expected reason.
  Stream deep;
  deep.Header();
  for (int i = 1; i <= 200; ++i) deep.OneMemberClass(i);
  // Many cases claim a size that the few bytes present cannot back. The string length FF FF 7F
  // means 2097151 characters with two bytes behind it, and the rectangular array asks for 100000 x
  // 100000, or ten billion, elements, which overflows 32 bits. A null run is different: a few
  // bytes may honestly stand for INT32_MAX elements, so comparing with the input size is not
  // enough and a limit on values is needed.
  const Case cases[] = {
      {"empty input", Stream{}, "truncated"},
      {"wrong version", Stream{}.Rec(RecordType::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0), "version"},
      {"no end", Stream{}.Header().OneMemberClass(1).Rec(RecordType::ObjectNull), "truncated"},
      {"unknown record", Stream{}.Header().U8(0x30), "unexpected record 48"},
      {"method call", Stream{}.Header().Rec(RecordType::MethodCall), "unexpected record 21"},
      {"nesting without end", deep, "nested too deeply"},
      {"a billion nulls",
       Stream{}.Header().Rec(RecordType::ArraySingleObject).I32(1).I32(INT32_MAX).Rec(RecordType::ObjectNullMultiple).I32(INT32_MAX).End(),
       "too many values"},
      {"null run past the array",
       Stream{}.Header().Rec(RecordType::ArraySingleObject).I32(1).I32(2).Rec(RecordType::ObjectNullMultiple256).U8(3).End(),
       "past the end"},
      {"null run in a member", Stream{}.Header().OneMemberClass(1).Rec(RecordType::ObjectNullMultiple256).U8(2).End(),
       "outside an array"},
      {"array longer than the input",
       Stream{}.Header().Rec(RecordType::ArraySinglePrimitive).I32(1).I32(1'000'000'000).U8(8).End(), "longer than the input"},
      {"huge rectangular array",
       Stream{}.Header().Rec(RecordType::BinaryArray).I32(1).U8(2).I32(2).I32(100000).I32(100000).U8(0).U8(8).End(),
       "array too large"},
      {"string longer than the input",
       Stream{}.Header().Rec(RecordType::BinaryObjectString).I32(1).U8(0xFF).U8(0xFF).U8(0x7F).Str("x").End(), "truncated"},
      {"string length of six bytes",
       Stream{}.Header().Rec(RecordType::BinaryObjectString).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F).End(),
       "string length out of range"},
      {"member count beyond the input",
       Stream{}.Header().Rec(RecordType::SystemClassWithMembers).I32(1).Str("Box").I32(1'000'000).End(), "beyond the input"},
      {"reference to nothing", Stream{}.Header().OneMemberClass(1).Rec(RecordType::MemberReference).I32(9).End(),
       "reference to missing object 9"},
      {"id used twice",
       Stream{}.Header().OneMemberClass(1).Rec(RecordType::BinaryObjectString).I32(1).Str("x").End(), "reused"},
      {"metadata never seen", Stream{}.Header().Rec(RecordType::ClassWithId).I32(1).I32(5).End(), "not seen"},
      {"unknown library",
       Stream{}.Header().Rec(RecordType::ClassWithMembers).I32(1).Str("Box").I32(0).I32(77).End(), "unknown library 77"},
      {"bad primitive code",
       Stream{}.Header().OneMemberClass(1).Rec(RecordType::MemberPrimitiveTyped).U8(18).End(), "bad primitive type 18"},
      {"no root", Stream{}.Header(5).OneMemberClass(1).Rec(RecordType::ObjectNull).End(), "root object is missing"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case keeps an earlier message from satisfying a later check.
    std::string error;
    EXPECT_FALSE(NrbfReader::Read(c.stream.bytes, &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

TEST(NrbfReader, AcceptsLibrariesBeforeNestedRecordsAndTrailingBytes) {
  Stream s;
  s.Header().OneMemberClass(1);
  // The library record stands where the member's value is due. It only declares a name, so the
  // reader must take it in and still wait for the value, which is the class that follows.
  s.Rec(RecordType::BinaryLibrary).I32(9).Str("Late, Version=1.0.0.0");
  // Id -2 makes this a nested object without members, and library 9 is the one declared just
  // before.
  s.Rec(RecordType::ClassWithMembers).I32(-2).Str("Inner").I32(0).I32(9);
  // The two bytes after the end record must be ignored, not read as another record.
  s.End().U8(0xAB).U8(0xCD);
  std::string error;
  const auto g = NrbfReader::Read(s.bytes, &error);
  ASSERT_TRUE(g) << error;
  const auto* inner = g->Deref<ClassObject>(std::get<ClassObject>(*g->Find(1)).values[0]);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->info->library, "Late, Version=1.0.0.0");
  EXPECT_TRUE(inner->nested);
}

TEST(NrbfWriter, RefusesGraphsItCannotWrite) {
  Graph dangling;
  // The member refers to object 2, which is never added.
  dangling.objects[1] = ClassObject{Shape("A", {"x"}, std::nullopt), {Ref{2}}};
  Graph mistyped;
  // The class declares an Int32 member, but the value is a Boolean.
  mistyped.objects[1] = ClassObject{Shape("A", {"x"}, std::vector<MemberType>{MemberType::Of(PrimitiveType::Int32)}),
                                    {Primitive::Boolean(true)}};
  Graph twins;  // the runtime's reader would fold -2 onto 2
  // Both references resolve, so the clash between the ids is left as the reason to refuse.
  twins.objects[1] = ClassObject{Shape("A", {"x", "y"}, std::nullopt), {Ref{2}, Ref{-2}}};
  twins.objects[2] = StringObject{"a"};
  twins.objects[-2] = StringObject{"b"};
  std::vector<uint8_t> bytes;
  std::string error;
  // One error string serves all the calls. Each graph is expected to give a different message, so
  // text left over from the call before cannot satisfy the next check.
  EXPECT_FALSE(NrbfWriter::Write(twins, bytes, &error));
  EXPECT_NE(error.find("both used"), std::string::npos) << error;
  EXPECT_FALSE(NrbfWriter::Write(dangling, bytes, &error));
  EXPECT_NE(error.find("missing object 2"), std::string::npos) << error;
  EXPECT_FALSE(NrbfWriter::Write(mistyped, bytes, &error));
  EXPECT_NE(error.find("does not match"), std::string::npos) << error;
  EXPECT_FALSE(NrbfWriter::Write(Graph{}, bytes, &error));
}

}  // namespace
