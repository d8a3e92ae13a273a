/*
 * Serializes a Graph into a binary object stream. A first walk from the root checks the ids and
 * picks the range for library ids; then a queue writes the objects one after another. Strings and
 * nested class objects go in place where they are first met, while other objects are written as
 * references and queued. Libraries, class layouts and written ids are remembered so that later
 * records can refer back to them. The bytes reach the caller only when the whole write succeeds.
 */
#include "game/player/save/NrbfWriter.h"

#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace save::nrbf {

namespace {

struct WriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Holds the state of one write. It keeps references to the graph and the output, so both must
// outlive it, and Run can be used once because the tables are not cleared.
class Emitter {
 public:
  Emitter(const Graph& graph, std::vector<uint8_t>& out) : graph_(graph), out_(out) {}

  void Run() {
    if (graph_.Find(graph_.rootId) == nullptr) throw WriteError("the root object is missing");
    // Must come before the first record, because LibraryId takes its numbers from the counter set
    // here.
    NumberLibraries();
    Byte(RecordType::SerializedStreamHeader);
    I32(graph_.rootId);
    I32(graph_.headerId);
    I32(1);
    I32(0);
    queue_.push_back(graph_.rootId);
    while (!queue_.empty()) {
      const int32_t id = queue_.front();
      queue_.pop_front();
      // An id is queued at each reference made before its object is written, so it can come up
      // more than once.
      if (!written_.contains(id)) WriteObject(id);
    }
    Byte(RecordType::MessageEnd);
  }

 private:
  // Only what the root reaches is written. Library ids come after the highest object id written, and no two
  // written ids may differ only in sign: the runtime's reader takes a negative id (a value type's) as its
  // positive twin.
  void NumberLibraries() {
    std::unordered_set<int64_t> magnitudes;
    // Ids are marked when they are queued, which stops the walk from looping on cycles.
    std::unordered_set<int32_t> seen{graph_.rootId};
    std::vector<int32_t> pending{graph_.rootId};
    int64_t highest = 0;
    auto reach = [&](const Value& v) {
      if (const auto* ref = std::get_if<Ref>(&v); ref != nullptr && seen.insert(ref->id).second) {
        pending.push_back(ref->id);
      }
    };
    while (!pending.empty()) {
      const int32_t id = pending.back();
      pending.pop_back();
      // Widened first, since the absolute value of INT32_MIN does not fit in 32 bits.
      const int64_t magnitude = std::abs(int64_t{id});
      if (!magnitudes.insert(magnitude).second) {
        throw WriteError("object ids " + std::to_string(magnitude) + " and -" + std::to_string(magnitude) + " both used");
      }
      highest = std::max(highest, magnitude);
      // A dangling reference fails here, before any byte is written.
      const Object& object = Find(id);
      if (const auto* c = std::get_if<ClassObject>(&object)) {
        for (const Value& v : c->values) reach(v);
      } else if (const auto* a = std::get_if<ObjectArray>(&object)) {
        for (const Value& v : a->elements) reach(v);
      }
    }
    // Keeps room below INT32_MAX for the library ids. If the highest object id is 12, libraries
    // start at 13.
    if (highest >= INT32_MAX - 1024) throw WriteError("object ids too large");
    nextLibraryId_ = static_cast<int32_t>(highest) + 1;
  }

  // --- raw writes -------------------------------------------------------------------------------------------

  void Byte(uint8_t b) { out_.push_back(b); }
  void Byte(RecordType t) { Byte(static_cast<uint8_t>(t)); }
  void Bits(uint64_t v, size_t n) {
    for (size_t i = 0; i < n; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void I32(int32_t v) { Bits(static_cast<uint32_t>(v), 4); }

  void String(const std::string& s) {
    if (s.size() > INT32_MAX) throw WriteError("string too long");
    auto length = static_cast<uint32_t>(s.size());
    // Writes the length seven bits at a time, lowest first, with the high bit set while more
    // follow: 300 gives AC 02. The body runs at least once, so an empty string still gets a zero
    // length byte.
    do {
      const auto low = static_cast<uint8_t>(length & 0x7F);
      length >>= 7;
      Byte(static_cast<uint8_t>(low | (length != 0 ? 0x80 : 0)));
    } while (length != 0);
    out_.insert(out_.end(), s.begin(), s.end());
  }

  void Utf8Char(uint64_t cp) {
    // Picks the form by range, from one to four bytes. 0x20AC falls in the third range and becomes
    // E2 82 AC.
    if (cp < 0x80) {
      Byte(static_cast<uint8_t>(cp));
    } else if (cp < 0x800) {
      Byte(static_cast<uint8_t>(0xC0 | (cp >> 6)));
      Byte(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      Byte(static_cast<uint8_t>(0xE0 | (cp >> 12)));
      Byte(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
      Byte(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x110000) {
      Byte(static_cast<uint8_t>(0xF0 | (cp >> 18)));
      Byte(static_cast<uint8_t>(0x80 | ((cp >> 12) & 0x3F)));
      Byte(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
      Byte(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
    } else {
      throw WriteError("character out of range");
    }
  }

  void PrimitiveBits(PrimitiveType type, uint64_t bits, const std::string& decimal) {
    switch (type) {
      case PrimitiveType::Char:
        Utf8Char(bits);
        break;
      case PrimitiveType::Decimal:
        String(decimal);
        break;
      case PrimitiveType::Invalid:
        // PrimitiveSize gives 0 for this type, so without the throw the value would silently be
        // left out.
        throw WriteError("primitive without a type");
      default:
        Bits(bits, PrimitiveSize(type));
    }
  }

  // --- type info --------------------------------------------------------------------------------------------

  int32_t LibraryId(const std::string& name) {
    // A library record goes out the first time a name is seen, so this must not run between the
    // fields of another record. In front of a member value it may, as the reader accepts libraries
    // there.
    const auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    const int32_t id = nextLibraryId_++;
    libraries_.emplace(name, id);
    Byte(RecordType::BinaryLibrary);
    I32(id);
    String(name);
    return id;
  }

  // Libraries a record names must be declared before the record starts.
  void DeclareLibraries(const MemberType& type) {
    if (type.binary == BinaryType::Class) LibraryId(type.library);
  }

  void TypeInfo(const MemberType& type) {
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        Byte(static_cast<uint8_t>(type.primitive));
        break;
      case BinaryType::SystemClass:
        String(type.className);
        break;
      case BinaryType::Class:
        String(type.className);
        // Relies on DeclareLibraries having entered the library, as no record can be written at
        // this point.
        I32(libraries_.at(type.library));
        break;
      default:
        break;
    }
  }

  // --- records ----------------------------------------------------------------------------------------------

  const Object& Find(int32_t id) const {
    const Object* object = graph_.Find(id);
    if (object == nullptr) throw WriteError("reference to missing object " + std::to_string(id));
    return *object;
  }

  void WriteValue(const Value& value) {
    if (std::holds_alternative<Null>(value)) {
      Byte(RecordType::ObjectNull);
    } else if (const auto* p = std::get_if<Primitive>(&value)) {
      Byte(RecordType::MemberPrimitiveTyped);
      Byte(static_cast<uint8_t>(p->type));
      PrimitiveBits(p->type, p->bits, p->decimal);
    } else {
      const int32_t id = std::get<Ref>(value).id;
      const Object& target = Find(id);
      const auto* c = std::get_if<ClassObject>(&target);
      // Strings and nested class objects go in place at their first use and become references
      // after that. Arrays and other class objects are referenced and queued, so a long chain of
      // them does not deepen the recursion.
      if (!written_.contains(id) && (std::holds_alternative<StringObject>(target) || (c != nullptr && c->nested))) {
        WriteObject(id);
        return;
      }
      Byte(RecordType::MemberReference);
      I32(id);
      if (!written_.contains(id)) queue_.push_back(id);
    }
  }

  void WriteMember(const MemberType* type, const Value& value) {
    if (type == nullptr || type->binary != BinaryType::Primitive) {
      WriteValue(value);
      return;
    }
    const auto* p = std::get_if<Primitive>(&value);
    // The reader sizes the payload from the declared type, so a one-byte Boolean in place of a
    // four-byte Int32 would shift everything after it.
    if (p == nullptr || p->type != type->primitive) throw WriteError("member value does not match its type");
    PrimitiveBits(p->type, p->bits, p->decimal);
  }

  void WriteObject(int32_t id) {
    // Marked before the contents are written, so an object that leads back to itself becomes a
    // reference instead of endless recursion.
    written_.insert(id);
    const Object& object = Find(id);
    if (const auto* c = std::get_if<ClassObject>(&object)) {
      WriteClass(id, *c);
    } else if (const auto* s = std::get_if<StringObject>(&object)) {
      Byte(RecordType::BinaryObjectString);
      I32(id);
      String(s->text);
    } else if (const auto* p = std::get_if<PrimitiveArray>(&object)) {
      WritePrimitiveArray(id, *p);
    } else {
      WriteObjectArray(id, std::get<ObjectArray>(object));
    }
  }

  // Writes the full layout the first time a class is met. Later objects use ClassWithId and name
  // the id of the object that carried the layout.
  void WriteClass(int32_t id, const ClassObject& object) {
    const ClassInfo& info = *object.info;
    const size_t members = info.memberNames.size();
    if (object.values.size() != members || (info.memberTypes && info.memberTypes->size() != members)) {
      throw WriteError("class " + info.name + " has mismatched members");
    }
    const int32_t* metadataId = KnownShape(object);
    if (metadataId != nullptr) {
      Byte(RecordType::ClassWithId);
      I32(id);
      I32(*metadataId);
    } else {
      if (info.memberTypes) {
        for (const MemberType& t : *info.memberTypes) DeclareLibraries(t);
      }
      const bool system = info.library.empty();
      const int32_t library = system ? 0 : LibraryId(info.library);
      if (info.memberTypes) {
        Byte(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
      } else {
        Byte(system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
      }
      I32(id);
      String(info.name);
      I32(static_cast<int32_t>(members));
      for (const std::string& name : info.memberNames) String(name);
      if (info.memberTypes) {
        // Two loops, because the reader takes all type codes before any of their extra data.
        for (const MemberType& t : *info.memberTypes) Byte(static_cast<uint8_t>(t.binary));
        for (const MemberType& t : *info.memberTypes) TypeInfo(t);
      }
      if (!system) I32(library);
      // Added before the members, so a nested member of the same class can already use
      // ClassWithId.
      shapes_.emplace_back(object.info, id);
    }
    for (size_t i = 0; i < members; ++i) {
      WriteMember(info.memberTypes ? &(*info.memberTypes)[i] : nullptr, object.values[i]);
    }
  }

  // Compares the pointers first, which is cheap, then the contents, so equal layouts built
  // separately share one record. The result points into shapes_ and holds only until the next
  // layout is added.
  const int32_t* KnownShape(const ClassObject& object) const {
    for (const auto& [info, id] : shapes_) {
      if (info == object.info || *info == *object.info) return &id;
    }
    return nullptr;
  }

  // The short array records store one length and no kind or bounds, so other shapes need the full
  // BinaryArray record.
  static bool IsSingle(const ArrayShape& shape) {
    return shape.kind == ArrayKind::Single && shape.lengths.size() == 1 && shape.lowerBounds.empty();
  }

  // Multiplies the lengths, so {2, 3} means 6 elements. A shape without lengths gives 0, not the 1
  // the product starts with.
  static size_t ElementCount(const ArrayShape& shape) {
    size_t total = 1;
    for (const int32_t length : shape.lengths) total *= static_cast<size_t>(length < 0 ? 0 : length);
    return shape.lengths.empty() ? 0 : total;
  }

  void ArrayHeader(int32_t id, const ArrayShape& shape, const MemberType& element) {
    DeclareLibraries(element);
    Byte(RecordType::BinaryArray);
    I32(id);
    Byte(static_cast<uint8_t>(shape.kind));
    I32(static_cast<int32_t>(shape.lengths.size()));
    for (const int32_t length : shape.lengths) I32(length);
    for (const int32_t bound : shape.lowerBounds) I32(bound);
    Byte(static_cast<uint8_t>(element.binary));
    TypeInfo(element);
  }

  void WritePrimitiveArray(int32_t id, const PrimitiveArray& array) {
    if (ElementCount(array.shape) != array.bits.size()) throw WriteError("array shape does not match its elements");
    if (IsSingle(array.shape)) {
      Byte(RecordType::ArraySinglePrimitive);
      I32(id);
      I32(array.shape.lengths[0]);
      Byte(static_cast<uint8_t>(array.type));
    } else {
      ArrayHeader(id, array.shape, MemberType::Of(array.type));
    }
    const size_t size = PrimitiveSize(array.type);
    if (size > 0) {
      const size_t start = out_.size();
      // Grown once for the whole block; p stays valid because nothing else is appended during the
      // loop.
      out_.resize(start + size * array.bits.size());
      uint8_t* p = out_.data() + start;
      for (const uint64_t bits : array.bits) {
        for (size_t b = 0; b < size; ++b) *p++ = static_cast<uint8_t>(bits >> (8 * b));
      }
    } else {
      for (size_t i = 0; i < array.bits.size(); ++i) {
        PrimitiveBits(array.type, array.bits[i], array.decimals.empty() ? std::string() : array.decimals[i]);
      }
    }
  }

  void WriteObjectArray(int32_t id, const ObjectArray& array) {
    if (ElementCount(array.shape) != array.elements.size()) throw WriteError("array shape does not match its elements");
    const bool single = IsSingle(array.shape);
    if (single && array.elementType.binary == BinaryType::Object) {
      Byte(RecordType::ArraySingleObject);
      I32(id);
      I32(array.shape.lengths[0]);
    } else if (single && array.elementType.binary == BinaryType::String) {
      Byte(RecordType::ArraySingleString);
      I32(id);
      I32(array.shape.lengths[0]);
    } else {
      ArrayHeader(id, array.shape, array.elementType);
    }
    // A bare primitive cannot express null, so no runs are formed and WriteMember throws for a
    // null element.
    const bool primitiveElements = array.elementType.binary == BinaryType::Primitive;
    for (size_t i = 0; i < array.elements.size();) {
      size_t run = 0;
      while (!primitiveElements && i + run < array.elements.size() &&
             std::holds_alternative<Null>(array.elements[i + run])) {
        ++run;
      }
      // A lone null goes through WriteMember as the one-byte ObjectNull. Runs of 2 to 255 take two
      // bytes and longer ones five. For ref, null, null, null, ref the run at i = 1 is 3, and i
      // moves on to 4.
      if (run > 1) {
        if (run <= 255) {
          Byte(RecordType::ObjectNullMultiple256);
          Byte(static_cast<uint8_t>(run));
        } else {
          Byte(RecordType::ObjectNullMultiple);
          I32(static_cast<int32_t>(run));
        }
        i += run;
        continue;
      }
      WriteMember(&array.elementType, array.elements[i]);
      ++i;
    }
  }

  const Graph& graph_;
  std::vector<uint8_t>& out_;
  int32_t nextLibraryId_ = 1;
  std::unordered_map<std::string, int32_t> libraries_;
  // Layouts already written, each with the id of the object that carried it.
  std::vector<std::pair<std::shared_ptr<const ClassInfo>, int32_t>> shapes_;
  std::unordered_set<int32_t> written_;
  std::deque<int32_t> queue_;
};

}  // namespace

// Works on a local buffer, so out keeps its old content when a WriteError occurs and is replaced,
// not appended to, on success.
bool NrbfWriter::Write(const Graph& graph, std::vector<uint8_t>& out, std::string* error) {
  std::vector<uint8_t> bytes;
  try {
    Emitter(graph, bytes).Run();
  } catch (const WriteError& e) {
    if (error != nullptr) *error = e.what();
    return false;
  }
  out = std::move(bytes);
  return true;
}

}  // namespace save::nrbf
