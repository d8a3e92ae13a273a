/*
 * Decodes a save record in one forward pass, throwing Departs as soon as a check fails. Run takes
 * the header, the class description and the members in stream order; fields that hold only a
 * reference are queued as fixups, a field pointer with an id. Objects then gathers the records up
 * to the end marker, and Resolve fills the queued fields once all ids are known. Text views and
 * array pointers refer into the input bytes, which must therefore outlive Run. Read decodes into a
 * local record and moves it out on success alone.
 */
#include "game/player/save/GameDataReader.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "game/player/save/GameDataFields.h"
#include "game/player/save/GameDataShape.h"
#include "game/player/save/NrbfReader.h"
#include "game/player/save/NrbfTypes.h"

namespace save {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using namespace shape;

static_assert(std::endian::native == std::endian::little, "the stream is little-endian; so are the arrays copied whole");

// Thrown at the first byte that departs from the layout; the graph path takes over.
struct Departs {};

// Past these counts a stream is no save this game wrote: leave it to the graph path.
constexpr size_t kMaxLibraries = 8;
constexpr size_t kMaxObjects = 64;

// A list held in place, without heap memory. Entries from size onwards are uninitialised, so
// iteration stops at size.
template <class T, size_t N>
struct Small {
  T items[N];
  size_t size = 0;

  T& Add(const T& v) {
    // Running out of room is one more departure from the layout, not an error of its own.
    if (size == N) throw Departs{};
    return items[size++] = v;
  }
  [[nodiscard]] const T* begin() const { return items; }
  [[nodiscard]] const T* end() const { return items + size; }
};

// Says which earlier record a ClassWithId may borrow its shape from. List covers both element
// types.
enum class Kind : uint8_t { Number, Notation, List };

struct Shape {
  int32_t id;
  Kind kind;
};

// The data pointer refers into the input and may be unaligned for its type; length counts
// elements, not bytes.
struct Array {
  int32_t id;
  PrimitiveType type;
  const uint8_t* data;
  size_t length;
};

struct ListObject {
  int32_t id;
  int32_t itemsId;
  int32_t size;
};

struct StringObject {
  int32_t id;
  std::string_view text;
};

// The field lies inside the record passed to Run, so that record must stay where it is until
// Resolve is done.
template <class Target>
struct Fixup {
  Target* field;
  int32_t id;
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  void Run(CGameData& record) {
    Expect(U8() == static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    const int32_t rootId = I32();
    I32();
    // Format version 1.0. The && fixes the order of the two reads, here and in the longer checks
    // below.
    Expect(I32() == 1 && I32() == 0);
    uint8_t type = U8();
    while (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
      Library();
      type = U8();
    }
    Expect(type == static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
    Expect(I32() == rootId);
    Expect(String() == "CGameData");
    Expect(I32() == kGameDataFieldCount);
    // The stream holds all names, then all binary types, then the extra type details, so the same
    // fields are visited once for each and once more for their values.
    VisitGameDataFields(record, [this](const char* name, const auto&) { Expect(String() == name); });
    VisitGameDataFields(record, [this](const char*, const auto& field) { Expect(U8() == Binary(field)); });
    VisitGameDataFields(record, [this](const char*, const auto& field) { TypeInfo(field); });
    KnownLibrary(I32());
    Count(kGameDataFieldCount);
    VisitGameDataFields(record, [this](const char*, auto& field) { Member(field); });
    // The root's id is registered after its members, yet a clash is still caught: a member that
    // took the same id makes this call throw.
    Define(rootId);
    Objects();
    Resolve();
    // Values are tallied on the way and compared once here. An array of 5 elements adds 6: its
    // elements and the object itself.
    Expect(values_ <= nrbf::ReadLimits{}.maxValues);
  }

 private:
  // --- raw reads -------------------------------------------------------------------------------------------

  static void Expect(bool holds) {
    if (!holds) throw Departs{};
  }

  const uint8_t* Take(size_t n) {
    // Compares with what is left instead of adding n to pos_, which could overflow. pos_ never
    // passes the end, so the subtraction cannot wrap.
    Expect(n <= bytes_.size() - pos_);
    const uint8_t* at = bytes_.data() + pos_;
    pos_ += n;
    return at;
  }

  uint8_t U8() { return *Take(1); }

  template <class T>
  T Le() {
    T v;
    // Copied bytewise because values in the stream have no alignment.
    std::memcpy(&v, Take(sizeof v), sizeof v);
    return v;
  }

  int32_t I32() { return Le<int32_t>(); }

  // The length comes first, seven bits a byte with the lowest first, and the top bit says that
  // more follow: 0xAC 0x02 gives 44 + (2 << 7) = 300. The result is a view into the input, not a
  // copy.
  std::string_view String() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      const uint8_t b = U8();
      // A fifth byte may use its low three bits alone, which keeps the length within 31 bits and
      // ends the loop there.
      Expect(shift < 28 || (b & 0xF8) == 0);
      length |= static_cast<uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    return {reinterpret_cast<const char*>(Take(length)), length};
  }

  // --- bookkeeping ------------------------------------------------------------------------------------------

  void Count(size_t n) { values_ += n; }

  // Ids are unique over the stream, as the graph path insists.
  void Define(int32_t id) {
    for (const int32_t known : objects_) Expect(known != id);
    objects_.Add(id);
    Count(1);
  }

  // The name is skipped unchecked. The id must be new among libraries; it is not compared with
  // object ids.
  void Library() {
    const int32_t id = I32();
    String();
    for (const int32_t known : libraries_) Expect(known != id);
    libraries_.Add(id);
  }

  void KnownLibrary(int32_t id) {
    for (const int32_t known : libraries_) {
      if (known == id) return;
    }
    throw Departs{};
  }

  Kind ShapeOf(int32_t metadataId) {
    for (const Shape& s : shapes_) {
      if (s.id == metadataId) return s.kind;
    }
    throw Departs{};
  }

  // --- the record's class --------------------------------------------------------------------------------------

  template <class T>
  static uint8_t Binary(const T&) {
    if constexpr (std::is_same_v<T, Text>) return static_cast<uint8_t>(BinaryType::String);
    if constexpr (std::is_same_v<T, IntList> || std::is_same_v<T, BoolList>) {
      return static_cast<uint8_t>(BinaryType::SystemClass);
    }
    if constexpr (std::is_same_v<T, BigNumberValue>) return static_cast<uint8_t>(BinaryType::Class);
    return static_cast<uint8_t>(BinaryType::Primitive);
  }

  void Primitive(PrimitiveType type) { Expect(U8() == static_cast<uint8_t>(type)); }

  // Text matches no branch, since a String member carries no further type details. A primitive
  // field type left out here would leave its type byte unread and shift all later reads.
  template <class T>
  void TypeInfo(const T&) {
    if constexpr (std::is_same_v<T, int32_t>) Primitive(PrimitiveType::Int32);
    if constexpr (std::is_same_v<T, bool>) Primitive(PrimitiveType::Boolean);
    if constexpr (std::is_same_v<T, float>) Primitive(PrimitiveType::Single);
    if constexpr (std::is_same_v<T, double>) Primitive(PrimitiveType::Double);
    if constexpr (std::is_same_v<T, engine::DateTime>) Primitive(PrimitiveType::DateTime);
    // The element type in the name is not looked at here; ListItems checks it against the array.
    if constexpr (std::is_same_v<T, IntList> || std::is_same_v<T, BoolList>) Expect(String().starts_with(kListPrefix));
    if constexpr (std::is_same_v<T, BigNumberValue>) {
      Expect(String() == "BigNumberValue");
      KnownLibrary(I32());
    }
  }

  // --- the record's members ----------------------------------------------------------------------------------

  void Member(int32_t& v) { v = I32(); }
  void Member(bool& v) { v = U8() != 0; }
  void Member(float& v) { v = Le<float>(); }
  void Member(double& v) { v = Le<double>(); }

  void Member(engine::DateTime& v) {
    const auto raw = Le<uint64_t>();
    // The top two bits are the kind and the other 62 the ticks: 0x4000000000000005 is 5 ticks with
    // kind 1, Utc. The mask also rules out negative ticks.
    const auto ticks = static_cast<int64_t>(raw & kTicksMask);
    Expect(ticks <= engine::DateTime::kMaxTicks);
    v = engine::DateTime{ticks, DateTimeKindOf(raw)};
  }

  // A value record; libraries may come first, as the format allows.
  uint8_t ValueRecord() {
    uint8_t type = U8();
    while (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
      Library();
      type = U8();
    }
    return type;
  }

  void Member(Text& v) {
    const uint8_t type = ValueRecord();
    if (type == static_cast<uint8_t>(RecordType::ObjectNull)) {
      v.reset();
    } else if (type == static_cast<uint8_t>(RecordType::MemberReference)) {
      textFixups_.Add({&v, I32()});  // a string written before, under another member
    } else {
      Expect(type == static_cast<uint8_t>(RecordType::BinaryObjectString));
      v.emplace(StringRecord().text);
    }
  }

  // A list is either null or a reference; its contents come after the record, so the field stays
  // unfilled until Resolve.
  template <class List>
  void ListMember(List& v, Small<Fixup<List>, 8>& fixups) {
    const uint8_t type = ValueRecord();
    if (type == static_cast<uint8_t>(RecordType::ObjectNull)) {
      v.reset();
      return;
    }
    Expect(type == static_cast<uint8_t>(RecordType::MemberReference));
    fixups.Add({&v, I32()});
  }
  void Member(IntList& v) { ListMember(v, intFixups_); }
  void Member(BoolList& v) { ListMember(v, boolFixups_); }

  void Member(BigNumberValue& v) {
    // Two nested records, the number and then its notation, precede the two values. Each lambda
    // runs only when the shape is given in full; otherwise an earlier record of the same kind has
    // already passed those checks.
    ClassHead(ValueRecord(), RecordType::ClassWithMembersAndTypes, Kind::Number, [this] {
      Expect(String() == "BigNumberValue");
      Expect(I32() == 2 && String() == "notation" && String() == "value");
      Expect(U8() == static_cast<uint8_t>(BinaryType::Class) && U8() == static_cast<uint8_t>(BinaryType::Primitive));
      Expect(String() == "ENumberNotation");
      KnownLibrary(I32());
      Primitive(PrimitiveType::Single);
      KnownLibrary(I32());
    });
    Count(2);
    ClassHead(ValueRecord(), RecordType::ClassWithMembersAndTypes, Kind::Notation, [this] {
      Expect(String() == "ENumberNotation");
      Expect(I32() == 1 && String() == "value__");
      Expect(U8() == static_cast<uint8_t>(BinaryType::Primitive));
      Primitive(PrimitiveType::Int32);
      KnownLibrary(I32());
    });
    Count(1);
    v.notation = static_cast<ENumberNotation>(I32());
    v.value = Le<float>();
  }

  // A class record of a known kind: its shape in full (a `full` record, checked by `shape`) or by the id of
  // one before. The object's id then names the shape too, as the format has it.
  template <class CheckShape>
  void ClassHead(uint8_t type, RecordType full, Kind kind, CheckShape&& shape) {
    // Both record forms start with the object's own id. If shape -3 is known as a Number, a record
    // with id -5 may name -3, and a later one may name -5. The new id is added after the lookup,
    // so a record cannot name itself.
    const int32_t id = I32();
    if (type == static_cast<uint8_t>(RecordType::ClassWithId)) {
      Expect(ShapeOf(I32()) == kind);
    } else {
      Expect(type == static_cast<uint8_t>(full));
      shape();
    }
    Define(id);
    shapes_.Add({id, kind});
  }

  StringObject StringRecord() {
    const int32_t id = I32();
    const StringObject s{id, String()};
    Define(id);
    strings_.Add(s);
    return s;
  }

  // --- the objects after the record ------------------------------------------------------------------------

  void Objects() {
    for (;;) {
      // Input that ends before MessageEnd makes this read throw, so the loop always finishes.
      const uint8_t type = U8();
      switch (static_cast<RecordType>(type)) {
        case RecordType::MessageEnd:
          return;
        case RecordType::BinaryLibrary:
          Library();
          break;
        case RecordType::BinaryObjectString:
          StringRecord();
          break;
        case RecordType::ArraySinglePrimitive:
          ArrayRecord();
          break;
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithId:
          ListRecord(type);
          break;
        default:
          throw Departs{};
      }
    }
  }

  // A list object, of either element type: its array says which, and the member holding it checks.
  void ListRecord(uint8_t type) {
    ClassHead(type, RecordType::SystemClassWithMembersAndTypes, Kind::List, [this] {
      Expect(String().starts_with(kListPrefix));
      Expect(I32() == 3 && String() == "_items" && String() == "_size" && String() == "_version");
      Expect(U8() == static_cast<uint8_t>(BinaryType::PrimitiveArray) &&
             U8() == static_cast<uint8_t>(BinaryType::Primitive) && U8() == static_cast<uint8_t>(BinaryType::Primitive));
      const uint8_t element = U8();
      Expect(element == static_cast<uint8_t>(PrimitiveType::Int32) || element == static_cast<uint8_t>(PrimitiveType::Boolean));
      Primitive(PrimitiveType::Int32);
      Primitive(PrimitiveType::Int32);
    });
    Count(3);
    Expect(ValueRecord() == static_cast<uint8_t>(RecordType::MemberReference));
    const int32_t itemsId = I32();
    const int32_t size = I32();
    I32();
    // ClassHead has just registered this list's id, and nothing since then can have added another
    // object, so the last entry is the list itself.
    lists_.Add({objects_.items[objects_.size - 1], itemsId, size});
  }

  void ArrayRecord() {
    const int32_t id = I32();
    const int32_t length = I32();
    Expect(length >= 0);
    const uint8_t element = U8();
    Expect(element == static_cast<uint8_t>(PrimitiveType::Int32) || element == static_cast<uint8_t>(PrimitiveType::Boolean));
    const auto type = static_cast<PrimitiveType>(element);
    const size_t n = static_cast<size_t>(length);
    const size_t size = nrbf::PrimitiveSize(type);
    // Dividing the remaining bytes avoids overflow in n * size: with 10 bytes left and 4-byte
    // elements, n may be at most 2.
    Expect(n <= (bytes_.size() - pos_) / size);
    const uint8_t* data = Take(n * size);
    Count(n);
    Define(id);
    arrays_.Add({id, type, data, n});
  }

  // --- references ------------------------------------------------------------------------------------------

  void Resolve() {
    for (const Fixup<Text>& f : textFixups_) f.field->emplace(FindString(f.id));
    // Checks each list, even one that no field refers to, so a bad list still rejects the stream.
    for (const ListObject& list : lists_) Items(list);
    for (const Fixup<IntList>& f : intFixups_) {
      // The list's size decides the length, not the array's: an array of 8 with size 3 yields 3
      // elements. Fields sharing an id each get their own copy.
      const auto [array, size] = ListItems(f.id, PrimitiveType::Int32);
      auto& out = f.field->emplace(size);
      // An empty vector's data may be null, which memcpy must not be given.
      if (size > 0) std::memcpy(out.data(), array->data, size * sizeof(int32_t));
    }
    for (const Fixup<BoolList>& f : boolFixups_) {
      const auto [array, size] = ListItems(f.id, PrimitiveType::Boolean);
      auto& out = f.field->emplace(size);
      // vector<bool> has no plain byte storage to copy into, so elements are converted singly, any
      // nonzero byte being true.
      for (size_t i = 0; i < size; ++i) out[i] = array->data[i] != 0;
    }
  }

  std::string_view FindString(int32_t id) const {
    for (const StringObject& s : strings_) {
      if (s.id == id) return s.text;
    }
    throw Departs{};
  }

  // Every list's items are an array of its element type holding at least its size.
  const Array& Items(const ListObject& list) const {
    for (const Array& a : arrays_) {
      if (a.id == list.itemsId) {
        Expect(list.size >= 0 && static_cast<size_t>(list.size) <= a.length);
        return a;
      }
    }
    throw Departs{};
  }

  // A field of one element type that refers to a list of the other is rejected here. The returned
  // pointer stays valid because arrays_ no longer grows.
  std::pair<const Array*, size_t> ListItems(int32_t id, PrimitiveType element) const {
    for (const ListObject& list : lists_) {
      if (list.id == id) {
        const Array& a = Items(list);
        Expect(a.type == element);
        return {&a, static_cast<size_t>(list.size)};
      }
    }
    throw Departs{};
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  size_t values_ = 0;
  Small<int32_t, kMaxLibraries> libraries_;
  Small<int32_t, kMaxObjects> objects_;
  // The record's own class is not entered here, so no later record can borrow its shape.
  Small<Shape, kMaxObjects> shapes_;
  Small<StringObject, kMaxObjects> strings_;
  Small<ListObject, kMaxObjects> lists_;
  Small<Array, kMaxObjects> arrays_;
  // Inline strings take no slot; a ninth reference of one field type is a departure.
  Small<Fixup<Text>, 8> textFixups_;
  Small<Fixup<IntList>, 8> intFixups_;
  Small<Fixup<BoolList>, 8> boolFixups_;
};

}  // namespace

bool GameDataReader::Read(std::span<const uint8_t> bytes, CGameData& out) {
  CGameData record;
  try {
    Reader(bytes).Run(record);
  } catch (const Departs&) {
    return false;
  }
  out = std::move(record);
  return true;
}

}  // namespace save
