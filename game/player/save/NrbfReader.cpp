/*
 * Turns a serialized object stream into a Graph in one forward pass, or gives nullopt with a
 * reason. After the header, a loop takes one record at a time: library records fill a name table,
 * and object records become graph entries under their id. Members and array elements can hold
 * further records, so reading values and reading objects call each other up to a depth limit.
 * Links between objects stay as ids and are checked once the stream has ended. Failures travel as
 * exceptions and are caught in Read.
 */
#include "game/player/save/NrbfReader.h"

#include <cstring>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace save::nrbf {

namespace {

struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr int32_t kMaxRank = 32;

// Holds the state of one parse: position, used value budget, library and class tables, and the
// graph being built. One instance serves one stream, since Run moves the graph out and does not
// reset the position.
class Parser {
 public:
  Parser(std::span<const uint8_t> bytes, const ReadLimits& limits) : bytes_(bytes), limits_(limits) {}

  Graph Run() {
    if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) Fail("not a serialization stream header");
    graph_.rootId = I32();
    graph_.headerId = I32();
    const int32_t major = I32();
    const int32_t minor = I32();
    if (major != 1 || minor != 0) Fail("unsupported stream version");
    // Records follow one another until MessageEnd. A stream that stops without it fails as
    // truncated at the next U8.
    for (;;) {
      const size_t at = pos_;
      const auto type = static_cast<RecordType>(U8());
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
      } else if (IsObjectRecord(type)) {
        ReadObject(type);
      } else {
        Fail("unexpected record " + std::to_string(static_cast<int>(type)), at);
      }
    }
    // These checks need the full set of objects: the header names the root before it is read, and
    // members may refer to objects later in the stream.
    if (graph_.Find(graph_.rootId) == nullptr) Fail("the root object is missing");
    CheckReferences();
    return std::move(graph_);
  }

  [[noreturn]] void Fail(const std::string& what) const { Fail(what, pos_); }
  [[noreturn]] static void Fail(const std::string& what, size_t at) {
    throw ParseError(what + " at byte " + std::to_string(at));
  }

 private:
  static bool IsObjectRecord(RecordType type) {
    switch (type) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  // --- raw reads -------------------------------------------------------------------------------------------

  [[nodiscard]] size_t Remaining() const { return bytes_.size() - pos_; }

  void Need(size_t n) const {
    if (n > Remaining()) Fail("truncated");
  }

  uint8_t U8() {
    Need(1);
    return bytes_[pos_++];
  }

  // Puts n little-endian bytes, at most 8, into the low end of the result with zeros above. The
  // bytes 01 02 00 00 give 0x201, which is 513.
  uint64_t Bits(size_t n) {
    Need(n);
    uint64_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += n;
    return v;
  }

  int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Bits(4))); }

  int32_t Count() {
    const int32_t n = I32();
    if (n < 0) Fail("negative count");
    return n;
  }

  // The length comes first, seven bits per byte with the lowest group first; a set high bit means
  // another byte follows. AC 02 gives 0x2C + (2 << 7) = 300.
  std::string String() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      const uint8_t b = U8();
      // The fifth byte may add only bits 28 to 30 and may not continue. This keeps the length
      // below 2^31 and ends the loop here at the latest.
      if (shift == 28 && (b & 0xF8) != 0) Fail("string length out of range");
      length |= static_cast<uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    Need(length);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
  }

  PrimitiveType PrimitiveCode() {
    const uint8_t code = U8();
    if (!IsValuePrimitive(code)) Fail("bad primitive type " + std::to_string(code), pos_ - 1);
    return static_cast<PrimitiveType>(code);
  }

  // A UTF-8 encoded character, as the format stores Char.
  uint64_t Utf8Char() {
    const uint8_t lead = U8();
    size_t extra = 0;
    uint32_t cp = 0;
    if (lead < 0x80) return lead;
    // The lead byte tells how many continuation bytes follow, and each adds six bits. E2 82 AC
    // starts with 2, becomes 2 << 6 | 2 = 0x82, then 0x82 << 6 | 0x2C = 0x20AC.
    if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      Fail("bad character");
    }
    for (size_t i = 0; i < extra; ++i) {
      const uint8_t b = U8();
      if ((b & 0xC0) != 0x80) Fail("bad character");
      cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
  }

  // Reads a payload without its type code. A decimal goes to the given string and leaves the bits
  // at zero, so the pointer must be valid for that type and may be null for others.
  uint64_t PrimitiveBits(PrimitiveType type, std::string* decimal) {
    switch (type) {
      case PrimitiveType::Boolean:
        return U8() != 0 ? 1 : 0;
      case PrimitiveType::Char:
        return Utf8Char();
      case PrimitiveType::Decimal:
        *decimal = String();
        return 0;
      default:
        return Bits(PrimitiveSize(type));
    }
  }

  Primitive ReadPrimitive(PrimitiveType type) {
    Primitive p{type, 0, {}};
    p.bits = PrimitiveBits(type, &p.decimal);
    return p;
  }

  // --- bookkeeping ------------------------------------------------------------------------------------------

  void CountValues(uint64_t n) {
    // values_ never exceeds maxValues, so the subtraction cannot wrap, while adding n first could
    // overflow.
    if (n > limits_.maxValues - values_) Fail("too many values");
    values_ += static_cast<size_t>(n);
  }

  // Called once an object's contents are complete, so nested objects enter the graph before their
  // holder. at is the start of the record, for the message when the id is already taken.
  void Define(int32_t id, Object&& object, size_t at) {
    CountValues(1);  // objects draw on the same budget as the values they hold
    if (!graph_.objects.emplace(id, std::move(object)).second) Fail("object id " + std::to_string(id) + " reused", at);
  }

  const std::string& Library(int32_t id) {
    const auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail("unknown library " + std::to_string(id));
    return it->second;
  }

  void ReadLibrary() {
    const int32_t id = I32();
    std::string name = String();
    if (!libraries_.emplace(id, std::move(name)).second) Fail("library id " + std::to_string(id) + " reused");
  }

  MemberType ReadTypeInfo(BinaryType binary) {
    MemberType type;
    type.binary = binary;
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        type.primitive = PrimitiveCode();
        break;
      case BinaryType::SystemClass:
        type.className = String();
        break;
      case BinaryType::Class:
        type.className = String();
        type.library = Library(I32());
        break;
      default:
        break;
    }
    return type;
  }

  BinaryType BinaryTypeCode() {
    const uint8_t code = U8();
    if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("bad member type " + std::to_string(code), pos_ - 1);
    return static_cast<BinaryType>(code);
  }

  // --- records ----------------------------------------------------------------------------------------------

  // One record standing for a member or an array element. Null runs are allowed only in arrays.
  Value ReadValue(bool inArray, uint32_t* nullRun) {
    for (;;) {
      const size_t at = pos_;
      const auto type = static_cast<RecordType>(U8());
      switch (type) {
        case RecordType::BinaryLibrary:
          ReadLibrary();
          continue;
        case RecordType::ObjectNull:
          return Null{};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          // Must come before the store below, because class members pass a null pointer for
          // nullRun.
          if (!inArray) Fail("null run outside an array", at);
          const int32_t n = type == RecordType::ObjectNullMultiple256 ? U8() : I32();
          // Zero has to fail, since ReadObjectElements takes a run of 0 to mean one ordinary
          // value.
          if (n <= 0) Fail("empty null run", at);
          *nullRun = static_cast<uint32_t>(n);
          return Null{};
        }
        case RecordType::MemberReference:
          return Ref{I32()};
        case RecordType::MemberPrimitiveTyped:
          return ReadPrimitive(PrimitiveCode());
        default:
          if (!IsObjectRecord(type)) Fail("unexpected record " + std::to_string(static_cast<int>(type)), at);
          // Bounds the recursion through ReadObject: with maxDepth 64, the 65th level fails. The
          // count is not restored on failure, as the parser is then discarded.
          if (++depth_ > limits_.maxDepth) Fail("records nested too deeply", at);
          const int32_t id = ReadObject(type, true);
          --depth_;
          return Ref{id};
      }
    }
  }

  // Expects the type byte to be consumed already, so the record starts one byte back. Returns the
  // id the object was defined under. The nested flag is kept only for class objects, and the
  // writer uses it to choose between writing in place and by reference.
  int32_t ReadObject(RecordType type, bool nested = false) {
    const size_t at = pos_ - 1;
    switch (type) {
      case RecordType::BinaryObjectString: {
        const int32_t id = I32();
        Define(id, StringObject{String()}, at);
        return id;
      }
      case RecordType::BinaryArray:
        return ReadBinaryArray(at);
      case RecordType::ArraySinglePrimitive: {
        const int32_t id = I32();
        const int32_t length = Count();
        const PrimitiveType element = PrimitiveCode();
        Define(id, ReadPrimitiveElements(ArrayShape{ArrayKind::Single, {length}, {}}, element, length), at);
        return id;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        const int32_t id = I32();
        const int32_t length = Count();
        const MemberType element = type == RecordType::ArraySingleString ? MemberType::String() : MemberType{};
        Define(id, ReadObjectElements(ArrayShape{ArrayKind::Single, {length}, {}}, element, length), at);
        return id;
      }
      default:
        return ReadClass(type, nested, at);
    }
  }

  int32_t ReadClass(RecordType type, bool nested, size_t at) {
    int32_t id = 0;
    std::shared_ptr<const ClassInfo> info;
    if (type == RecordType::ClassWithId) {
      id = I32();
      const int32_t metadataId = I32();
      const auto it = infos_.find(metadataId);
      if (it == infos_.end()) Fail("class metadata " + std::to_string(metadataId) + " not seen", at);
      info = it->second;
      infos_[id] = info;
    } else {
      auto made = std::make_shared<ClassInfo>();
      id = I32();
      made->name = String();
      const int32_t members = Count();
      // Each name takes at least its length byte, so a count above the bytes left is false and
      // must not reach reserve.
      if (static_cast<size_t>(members) > Remaining()) Fail("member count beyond the input");
      made->memberNames.reserve(static_cast<size_t>(members));
      for (int32_t i = 0; i < members; ++i) made->memberNames.push_back(String());
      const bool withTypes =
          type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
      if (withTypes) {
        // All type codes come first and their extra data after. For an Int32 member and a Class
        // member the order is 0, 4, then 8, then the class name and library id.
        std::vector<BinaryType> binaries;
        binaries.reserve(static_cast<size_t>(members));
        for (int32_t i = 0; i < members; ++i) binaries.push_back(BinaryTypeCode());
        auto& types = made->memberTypes.emplace();
        types.reserve(binaries.size());
        for (const BinaryType b : binaries) types.push_back(ReadTypeInfo(b));
      }
      if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        made->library = Library(I32());
      }
      info = made;
      // Registered before the members are read, since a nested member may be of the same class and
      // name this id as its metadata.
      infos_[id] = info;
    }
    const size_t members = info->memberNames.size();
    CountValues(members);
    ClassObject object{info, {}, nested};
    object.values.reserve(members);
    for (size_t i = 0; i < members; ++i) {
      // A declared primitive is a bare payload. Other members, and those of a class without types,
      // start with a record type.
      if (info->memberTypes && (*info->memberTypes)[i].binary == BinaryType::Primitive) {
        object.values.emplace_back(ReadPrimitive((*info->memberTypes)[i].primitive));
      } else {
        object.values.push_back(ReadValue(false, nullptr));
      }
    }
    Define(id, std::move(object), at);
    return id;
  }

  int32_t ReadBinaryArray(size_t at) {
    const int32_t id = I32();
    const uint8_t kindCode = U8();
    if (kindCode > static_cast<uint8_t>(ArrayKind::RectangularOffset)) Fail("bad array kind", pos_ - 1);
    ArrayShape shape;
    shape.kind = static_cast<ArrayKind>(kindCode);
    const int32_t rank = I32();
    if (rank < 1 || rank > kMaxRank) Fail("bad array rank");
    // The limit is tested after each factor, so the product cannot run away: 1000 by 1000 passes
    // the default 1048576, and a third length of 2 fails at 2000000.
    uint64_t total = 1;
    for (int32_t i = 0; i < rank; ++i) {
      const int32_t length = Count();
      shape.lengths.push_back(length);
      total *= static_cast<uint64_t>(length);
      if (total > limits_.maxValues) Fail("array too large");
    }
    const bool offset = shape.kind == ArrayKind::SingleOffset || shape.kind == ArrayKind::JaggedOffset ||
                        shape.kind == ArrayKind::RectangularOffset;
    // The stream holds lower bounds for the offset kinds only.
    if (offset) {
      for (int32_t i = 0; i < rank; ++i) shape.lowerBounds.push_back(I32());
    }
    const MemberType element = ReadTypeInfo(BinaryTypeCode());
    const auto count = static_cast<int32_t>(total);
    if (element.binary == BinaryType::Primitive) {
      Define(id, ReadPrimitiveElements(std::move(shape), element.primitive, count), at);
    } else {
      Define(id, ReadObjectElements(std::move(shape), element, count), at);
    }
    return id;
  }

  // Elements are bare payloads with no record of their own. Fixed-size types are taken as one
  // block after a single bounds check; Char and Decimal vary in length and go one at a time.
  PrimitiveArray ReadPrimitiveElements(ArrayShape shape, PrimitiveType type, int32_t count) {
    const size_t n = static_cast<size_t>(count);
    const size_t size = PrimitiveSize(type);
    // Every element takes at least a byte, so the input bounds the allocation.
    if (n > Remaining() / (size == 0 ? 1 : size)) Fail("array longer than the input");
    CountValues(n);
    PrimitiveArray array{std::move(shape), type, {}, {}};
    array.bits.resize(n);
    if (type == PrimitiveType::Decimal) array.decimals.resize(n);
    if (size > 0) {
      const uint8_t* p = bytes_.data() + pos_;
      for (size_t i = 0; i < n; ++i, p += size) {
        uint64_t v = 0;
        for (size_t b = 0; b < size; ++b) v |= static_cast<uint64_t>(p[b]) << (8 * b);
        array.bits[i] = type == PrimitiveType::Boolean ? (v != 0 ? 1 : 0) : v;
      }
      pos_ += n * size;
    } else {
      for (size_t i = 0; i < n; ++i) {
        array.bits[i] = PrimitiveBits(type, type == PrimitiveType::Decimal ? &array.decimals[i] : nullptr);
      }
    }
    return array;
  }

  // Each record adds one element or a run of nulls until the count is reached. For a count of 5,
  // one reference and a run of 4 fill the array.
  ObjectArray ReadObjectElements(ArrayShape shape, MemberType type, int32_t count) {
    const size_t n = static_cast<size_t>(count);
    // Null runs let a few bytes stand for many elements: the value budget bounds those.
    CountValues(n);
    ObjectArray array{std::move(shape), std::move(type), {}};
    // An ordinary element takes at least a byte. A larger count needs null runs, and the vector
    // grows for those when they appear.
    array.elements.reserve(std::min(n, Remaining()));
    while (array.elements.size() < n) {
      uint32_t nullRun = 0;
      Value value = ReadValue(true, &nullRun);
      if (nullRun > 0) {
        if (nullRun > n - array.elements.size()) Fail("null run past the end of the array");
        array.elements.insert(array.elements.end(), nullRun, Null{});
      } else {
        array.elements.push_back(std::move(value));
      }
    }
    return array;
  }

  // Only class objects and object arrays hold Values, so strings and primitive arrays are passed
  // over. It throws directly because Fail would report the end of the stream as the position.
  void CheckReferences() const {
    auto check = [this](const Value& v) {
      if (const auto* ref = std::get_if<Ref>(&v); ref != nullptr && graph_.Find(ref->id) == nullptr) {
        throw ParseError("reference to missing object " + std::to_string(ref->id));
      }
    };
    for (const auto& [id, object] : graph_.objects) {
      if (const auto* c = std::get_if<ClassObject>(&object)) {
        for (const Value& v : c->values) check(v);
      } else if (const auto* a = std::get_if<ObjectArray>(&object)) {
        for (const Value& v : a->elements) check(v);
      }
    }
  }

  std::span<const uint8_t> bytes_;
  ReadLimits limits_;
  size_t pos_ = 0;
  size_t values_ = 0;
  int depth_ = 0;
  Graph graph_;
  std::unordered_map<int32_t, std::string> libraries_;
  // Class layouts by the id of each object whose record gave or borrowed one, so a later
  // ClassWithId may name either kind. Objects share the layout.
  std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> infos_;
};

}  // namespace

// The parser lives for this call alone, so a failure drops the partly built graph. error is
// written on failure and left as it was on success.
std::optional<Graph> NrbfReader::Read(std::span<const uint8_t> bytes, std::string* error, const ReadLimits& limits) {
  try {
    return Parser(bytes, limits).Run();
  } catch (const ParseError& e) {
    if (error != nullptr) *error = e.what();
  } catch (const std::bad_alloc&) {
    if (error != nullptr) *error = "out of memory";
  } catch (const std::length_error&) {
    if (error != nullptr) *error = "out of memory";
  }
  return std::nullopt;
}

}  // namespace save::nrbf
