#include "game/player/save/GameDataWriter.h"

#include <bit>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "game/player/save/GameDataFields.h"
#include "game/player/save/GameDataShape.h"
#include "game/player/save/NrbfTypes.h"

namespace save {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using namespace shape;

static_assert(std::endian::native == std::endian::little, "the stream is little-endian; so are the arrays copied whole");

// Ids as the graph path hands them out: 1 for the record, then one per object in field order (a list and
// its array, a string), the two value types of a BigNumberValue negative. The library takes the next id
// after the highest.
struct Ids {
  int32_t next = 2;
  // Per field in visiting order, the first id it took (0 for a null).
  int32_t ids[kGameDataFieldCount] = {};
  int field = 0;

  void operator()(const char*, const IntList& v) { Take(v ? 2 : 0); }
  void operator()(const char*, const BoolList& v) { Take(v ? 2 : 0); }
  void operator()(const char*, const Text& v) { Take(v ? 1 : 0); }
  void operator()(const char*, const BigNumberValue&) { Take(2); }
  template <class T>
  void operator()(const char*, const T&) {
    ++field;
  }

  void Take(int32_t count) {
    ids[field++] = count == 0 ? 0 : next;
    next += count;
  }
};

// An upper bound on the bytes a record takes: the fixed shape plus what its strings and lists add.
struct Size {
  size_t bytes = 1024;
  void operator()(const char* name, const auto& v) {
    using T = std::decay_t<decltype(v)>;
    bytes += std::strlen(name) + 5 + 16;
    if constexpr (std::is_same_v<T, Text>) {
      if (v) bytes += v->size() + 10;
    } else if constexpr (std::is_same_v<T, IntList>) {
      if (v) bytes += v->size() * 4 + 256;
    } else if constexpr (std::is_same_v<T, BoolList>) {
      if (v) bytes += v->size() + 256;
    } else if constexpr (std::is_same_v<T, BigNumberValue>) {
      bytes += 128;
    }
  }
};

class Emitter {
 public:
  Emitter(uint8_t* at, int32_t libraryId) : p_(at), library_(libraryId) {}

  [[nodiscard]] uint8_t* End() const { return p_; }

  void Byte(uint8_t b) { *p_++ = b; }
  void Byte(RecordType t) { Byte(static_cast<uint8_t>(t)); }
  void Byte(BinaryType t) { Byte(static_cast<uint8_t>(t)); }
  void Byte(PrimitiveType t) { Byte(static_cast<uint8_t>(t)); }
  void Raw(const void* data, size_t n) {
    if (n == 0) return;  // an empty list's data may be null
    std::memcpy(p_, data, n);
    p_ += n;
  }
  template <class T>
  void Le(T v) {
    Raw(&v, sizeof v);
  }
  void I32(int32_t v) { Le(v); }

  void String(std::string_view s) {
    auto length = static_cast<uint32_t>(s.size());
    do {
      const auto low = static_cast<uint8_t>(length & 0x7F);
      length >>= 7;
      Byte(static_cast<uint8_t>(low | (length != 0 ? 0x80 : 0)));
    } while (length != 0);
    Raw(s.data(), s.size());
  }

  void Header() {
    Byte(RecordType::SerializedStreamHeader);
    I32(1);
    I32(-1);
    I32(1);
    I32(0);
  }

  void Library() {
    Byte(RecordType::BinaryLibrary);
    I32(library_);
    String(kLibraryName);
  }

  // The value types of a BigNumberValue: its shape in full the first time, by the first one's ids after.
  void Number(const BigNumberValue& v, int32_t notationId) {
    const int32_t numberId = -(notationId + 1);
    if (firstNumberId_ == 0) {
      firstNumberId_ = numberId;
      firstNotationId_ = -notationId;
      Byte(RecordType::ClassWithMembersAndTypes);
      I32(numberId);
      String("BigNumberValue");
      I32(2);
      String("notation");
      String("value");
      Byte(BinaryType::Class);
      Byte(BinaryType::Primitive);
      String("ENumberNotation");
      I32(library_);
      Byte(PrimitiveType::Single);
      I32(library_);
      Byte(RecordType::ClassWithMembersAndTypes);
      I32(-notationId);
      String("ENumberNotation");
      I32(1);
      String("value__");
      Byte(BinaryType::Primitive);
      Byte(PrimitiveType::Int32);
      I32(library_);
    } else {
      Byte(RecordType::ClassWithId);
      I32(numberId);
      I32(firstNumberId_);
      Byte(RecordType::ClassWithId);
      I32(-notationId);
      I32(firstNotationId_);
    }
    I32(static_cast<int32_t>(v.notation));
    Le(v.value);
  }

  // A list object: its shape in full the first time for each element type, by that one's id after.
  void List(int32_t id, int32_t arrayId, int32_t size, PrimitiveType element, int32_t& firstOfItsKind) {
    if (firstOfItsKind == 0) {
      firstOfItsKind = id;
      Byte(RecordType::SystemClassWithMembersAndTypes);
      I32(id);
      String(element == PrimitiveType::Int32 ? kListInt32 : kListBoolean);
      I32(3);
      String("_items");
      String("_size");
      String("_version");
      Byte(BinaryType::PrimitiveArray);
      Byte(BinaryType::Primitive);
      Byte(BinaryType::Primitive);
      Byte(element);
      Byte(PrimitiveType::Int32);
      Byte(PrimitiveType::Int32);
    } else {
      Byte(RecordType::ClassWithId);
      I32(id);
      I32(firstOfItsKind);
    }
    Byte(RecordType::MemberReference);
    I32(arrayId);
    I32(size);
    I32(0);
  }

  void Array(int32_t id, const std::vector<int32_t>& items) {
    ArrayHead(id, items.size(), PrimitiveType::Int32);
    Raw(items.data(), items.size() * sizeof(int32_t));
  }

  void Array(int32_t id, const std::vector<bool>& items) {
    ArrayHead(id, items.size(), PrimitiveType::Boolean);
    for (const bool b : items) Byte(b ? 1 : 0);
  }

 private:
  void ArrayHead(int32_t id, size_t length, PrimitiveType element) {
    Byte(RecordType::ArraySinglePrimitive);
    I32(id);
    I32(static_cast<int32_t>(length));
    Byte(element);
  }

  uint8_t* p_;
  int32_t library_;
  int32_t firstNumberId_ = 0;
  int32_t firstNotationId_ = 0;
};

// The record's class: member names, their kinds, then what each kind needs to name its type.
struct ClassShape {
  Emitter& e;
  int pass = 0;  // 0 names, 1 binary types, 2 type infos
  int32_t library;

  template <class T>
  void operator()(const char* name, const T&) {
    if (pass == 0) {
      e.String(name);
    } else if (pass == 1) {
      e.Byte(Binary<T>());
    } else {
      Info<T>();
    }
  }

  template <class T>
  static BinaryType Binary() {
    if constexpr (std::is_same_v<T, Text>) return BinaryType::String;
    if constexpr (std::is_same_v<T, IntList> || std::is_same_v<T, BoolList>) return BinaryType::SystemClass;
    if constexpr (std::is_same_v<T, BigNumberValue>) return BinaryType::Class;
    return BinaryType::Primitive;
  }

  template <class T>
  void Info() {
    if constexpr (std::is_same_v<T, int32_t>) e.Byte(PrimitiveType::Int32);
    if constexpr (std::is_same_v<T, bool>) e.Byte(PrimitiveType::Boolean);
    if constexpr (std::is_same_v<T, float>) e.Byte(PrimitiveType::Single);
    if constexpr (std::is_same_v<T, double>) e.Byte(PrimitiveType::Double);
    if constexpr (std::is_same_v<T, engine::DateTime>) e.Byte(PrimitiveType::DateTime);
    if constexpr (std::is_same_v<T, IntList>) e.String(kListInt32);
    if constexpr (std::is_same_v<T, BoolList>) e.String(kListBoolean);
    if constexpr (std::is_same_v<T, BigNumberValue>) {
      e.String("BigNumberValue");
      e.I32(library);
    }
  }
};

// The record's member values; lists are referred to here and written after the record.
struct Members {
  Emitter& e;
  const Ids& ids;
  int field = 0;

  void operator()(const char*, int32_t v) { Next(), e.I32(v); }
  void operator()(const char*, bool v) { Next(), e.Byte(v ? 1 : 0); }
  void operator()(const char*, float v) { Next(), e.Le(v); }
  void operator()(const char*, double v) { Next(), e.Le(v); }
  void operator()(const char*, const engine::DateTime& v) {
    Next();
    e.Le((DateTimeKindBits(v.kind) << 62) | static_cast<uint64_t>(v.ticks));
  }
  void operator()(const char*, const Text& v) {
    const int32_t id = Next();
    if (!v) return e.Byte(RecordType::ObjectNull);
    e.Byte(RecordType::BinaryObjectString);
    e.I32(id);
    e.String(*v);
  }
  void operator()(const char*, const IntList& v) { Reference(Next(), v.has_value()); }
  void operator()(const char*, const BoolList& v) { Reference(Next(), v.has_value()); }
  void operator()(const char*, const BigNumberValue& v) { e.Number(v, Next()); }

  int32_t Next() { return ids.ids[field++]; }
  void Reference(int32_t id, bool present) {
    if (!present) return e.Byte(RecordType::ObjectNull);
    e.Byte(RecordType::MemberReference);
    e.I32(id);
  }
};

// The objects the record refers to, breadth first as the graph path writes them: every list, then every
// list's array.
struct Lists {
  Emitter& e;
  const Ids& ids;
  bool arrays = false;
  int field = 0;
  int32_t firstIntList = 0;
  int32_t firstBoolList = 0;

  void operator()(const char*, const IntList& v) { One(v, PrimitiveType::Int32, firstIntList); }
  void operator()(const char*, const BoolList& v) { One(v, PrimitiveType::Boolean, firstBoolList); }
  template <class T>
  void operator()(const char*, const T&) {
    ++field;
  }

  template <class List>
  void One(const List& v, PrimitiveType element, int32_t& first) {
    const int32_t id = ids.ids[field++];
    if (!v) return;
    if (arrays) {
      e.Array(id + 1, *v);
    } else {
      e.List(id, id + 1, static_cast<int32_t>(v->size()), element, first);
    }
  }
};

}  // namespace

bool GameDataWriter::Write(const CGameData& record, std::vector<uint8_t>& out, std::string* error) {
  const engine::DateTime& t = record.m_LastLocalExitTime;
  if (t.ticks < 0 || t.ticks > engine::DateTime::kMaxTicks) {
    if (error != nullptr) *error = "m_LastLocalExitTime: date-time out of range";
    return false;
  }
  Ids ids;
  VisitGameDataFields(record, ids);
  Size size;
  VisitGameDataFields(record, size);

  const int32_t library = ids.next;  // every id handed out is reached from the record
  out.resize(size.bytes);
  Emitter e(out.data(), library);
  e.Header();
  e.Library();
  e.Byte(RecordType::ClassWithMembersAndTypes);
  e.I32(1);
  e.String("CGameData");
  e.I32(kGameDataFieldCount);
  for (int pass = 0; pass < 3; ++pass) VisitGameDataFields(record, ClassShape{e, pass, library});
  e.I32(library);
  VisitGameDataFields(record, Members{e, ids});
  Lists lists{e, ids};
  VisitGameDataFields(record, lists);
  lists.arrays = true;
  lists.field = 0;
  VisitGameDataFields(record, lists);
  e.Byte(RecordType::MessageEnd);
  out.resize(static_cast<size_t>(e.End() - out.data()));
  return true;
}

}  // namespace save
