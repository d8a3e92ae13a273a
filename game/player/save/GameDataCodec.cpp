/*
 * Converts the save record to and from the binary object stream, either directly through
 * GameDataWriter and GameDataReader or by way of an object graph. On the graph path one field walk
 * drives both directions: GraphBuilder turns the visited fields into values and linked objects,
 * and GraphReader looks the same fields up again and checks their types. Both rely on the walk's
 * order, because values are matched to member names by position when written. A bad field throws
 * inside the walk, and the public functions turn that into false with a reason, leaving the
 * caller's output as it was.
 */
#include "game/player/save/GameDataCodec.h"

#include <stdexcept>
#include <type_traits>

#include "game/player/save/GameDataFields.h"
#include "game/player/save/GameDataReader.h"
#include "game/player/save/GameDataShape.h"
#include "game/player/save/GameDataWriter.h"
#include "game/player/save/NrbfReader.h"
#include "game/player/save/NrbfWriter.h"

namespace save {

namespace {

using nrbf::ClassInfo;
using nrbf::ClassObject;
using nrbf::Graph;
using nrbf::MemberType;
using nrbf::Primitive;
using nrbf::PrimitiveType;
using nrbf::Ref;
using nrbf::Value;

// Leaves the field walk from inside a visitor, which has no return value to report with. ToGraph
// and FromGraph catch it, so it does not reach their callers.
struct CodecError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using namespace shape;

// Gives the declared member type for a field's C++ type. A field of a new type needs a branch here
// as well as an overload in both GraphBuilder and GraphReader.
template <class T>
MemberType TypeOf() {
  if constexpr (std::is_same_v<T, int32_t>) return MemberType::Of(PrimitiveType::Int32);
  if constexpr (std::is_same_v<T, bool>) return MemberType::Of(PrimitiveType::Boolean);
  if constexpr (std::is_same_v<T, float>) return MemberType::Of(PrimitiveType::Single);
  if constexpr (std::is_same_v<T, double>) return MemberType::Of(PrimitiveType::Double);
  if constexpr (std::is_same_v<T, engine::DateTime>) return MemberType::Of(PrimitiveType::DateTime);
  if constexpr (std::is_same_v<T, Text>) return MemberType::String();
  if constexpr (std::is_same_v<T, IntList>) return MemberType::SystemClass(std::string(kListInt32));
  if constexpr (std::is_same_v<T, BoolList>) return MemberType::SystemClass(std::string(kListBoolean));
  if constexpr (std::is_same_v<T, BigNumberValue>) {
    return MemberType::Class("BigNumberValue", std::string(GameDataCodec::kLibraryName));
  }
}

// The class shapes the writer emits; built once, immutable, shared by every record written.
struct Shapes {
  std::shared_ptr<const ClassInfo> gameData;
  std::shared_ptr<const ClassInfo> bigNumber;
  std::shared_ptr<const ClassInfo> notation;
  std::shared_ptr<const ClassInfo> intList;
  std::shared_ptr<const ClassInfo> boolList;

  Shapes() {
    const std::string library(GameDataCodec::kLibraryName);
    auto data = std::make_shared<ClassInfo>();
    data->name = "CGameData";
    data->library = library;
    data->memberTypes.emplace();
    const CGameData fresh;
    // The member names and types come from the same walk that later supplies the values, so entry
    // i of the names, the types and the values describes the same field. The fresh record serves
    // just for its field types; its contents are not used.
    VisitGameDataFields(fresh, [&](const char* name, const auto& field) {
      data->memberNames.emplace_back(name);
      data->memberTypes->push_back(TypeOf<std::decay_t<decltype(field)>>());
    });
    gameData = data;
    // The member order here, notation and then value, must match the order in which GraphBuilder
    // fills the object's values.
    bigNumber = std::make_shared<ClassInfo>(ClassInfo{
        "BigNumberValue", library, {"notation", "value"},
        std::vector<MemberType>{MemberType::Class("ENumberNotation", library), MemberType::Of(PrimitiveType::Single)}});
    notation = std::make_shared<ClassInfo>(
        ClassInfo{"ENumberNotation", library, {"value__"}, std::vector<MemberType>{MemberType::Of(PrimitiveType::Int32)}});
    intList = List(kListInt32, PrimitiveType::Int32);
    boolList = List(kListBoolean, PrimitiveType::Boolean);
  }

  // The shape of a list object: a backing array, the count in use and a version number. It has no
  // library name, in line with TypeOf, which declares the lists as system classes.
  static std::shared_ptr<const ClassInfo> List(std::string_view name, PrimitiveType element) {
    return std::make_shared<ClassInfo>(ClassInfo{
        std::string(name), {}, {"_items", "_size", "_version"},
        std::vector<MemberType>{MemberType::ArrayOf(element), MemberType::Of(PrimitiveType::Int32),
                                MemberType::Of(PrimitiveType::Int32)}});
  }
};

// Built on the first call and kept for the life of the program; the language makes that first
// initialisation happen once even when threads race for it.
const Shapes& TheShapes() {
  static const Shapes shapes;
  return shapes;
}

// Visitor that collects the root's member values. Each overload must append exactly one value, a
// null included, or every later value would sit under the wrong member name. Call Finish once,
// after the walk.
class GraphBuilder {
 public:
  explicit GraphBuilder(Graph& graph) : graph_(graph) {}

  void operator()(const char*, int32_t v) { values_.emplace_back(Primitive::Int32(v)); }
  void operator()(const char*, bool v) { values_.emplace_back(Primitive::Boolean(v)); }
  void operator()(const char*, float v) { values_.emplace_back(Primitive::Single(v)); }
  void operator()(const char*, double v) { values_.emplace_back(Primitive::Double(v)); }

  // Packs the kind into the top two bits and the ticks into the lower 62. The range check comes
  // first because a negative tick count would spill into the kind bits. Kind bits of 1 with 5
  // ticks give 0x4000000000000005.
  void operator()(const char* name, const engine::DateTime& v) {
    if (v.ticks < 0 || v.ticks > engine::DateTime::kMaxTicks) {
      throw CodecError(std::string(name) + ": date-time out of range");
    }
    values_.emplace_back(Primitive::DateTime((DateTimeKindBits(v.kind) << 62) | static_cast<uint64_t>(v.ticks)));
  }

  // An unset text becomes a null value, while an empty one still gets a string object, so the two
  // stay apart when read back.
  void operator()(const char*, const Text& v) {
    if (!v) {
      values_.emplace_back(nrbf::Null{});
      return;
    }
    values_.emplace_back(Add(nrbf::StringObject{*v}));
  }

  void operator()(const char*, const IntList& v) { List(v, TheShapes().intList, PrimitiveType::Int32); }
  void operator()(const char*, const BoolList& v) { List(v, TheShapes().boolList, PrimitiveType::Boolean); }

  void operator()(const char*, const BigNumberValue& v) {
    const Shapes& shapes = TheShapes();
    // The enum is added first because the number's values need its reference. With nextId_ at 5,
    // the enum becomes -5 and the number -6.
    const Ref notation =
        AddNested(ClassObject{shapes.notation, {Primitive::Int32(static_cast<int32_t>(v.notation))}, true});
    values_.emplace_back(AddNested(ClassObject{shapes.bigNumber, {notation, Primitive::Single(v.value)}, true}));
  }

  // Stores the root under the id kept free for it. It moves the collected values out, so the
  // builder is spent afterwards.
  void Finish() {
    graph_.rootId = kRootId;
    graph_.objects.emplace(kRootId, ClassObject{TheShapes().gameData, std::move(values_), false});
  }

 private:
  static constexpr int32_t kRootId = 1;

  template <class Vector>
  void List(const std::optional<Vector>& v, const std::shared_ptr<const ClassInfo>& shape, PrimitiveType element) {
    if (!v) {
      values_.emplace_back(nrbf::Null{});
      return;
    }
    // The list goes in empty so that it takes its id before its array does; its values wait until
    // the array's reference is known. For the items 7, 0, 3 with nextId_ at 4, the list gets id 4,
    // the array id 5, and the list's values become a reference to 5, then 3, then 0.
    const Ref list = Add(ClassObject{shape, {}, false});
    nrbf::PrimitiveArray items;
    items.type = element;
    items.shape.lengths = {static_cast<int32_t>(v->size())};
    items.bits.assign(v->size(), 0);
    for (size_t i = 0; i < v->size(); ++i) {
      if constexpr (std::is_same_v<Vector, std::vector<bool>>) {
        items.bits[i] = (*v)[i] ? 1 : 0;
      } else {
        // Going through uint32_t stores -1 as 4294967295 with no sign extension; the reader's
        // casts turn it back into -1.
        items.bits[i] = static_cast<uint32_t>((*v)[i]);
      }
    }
    const Ref array = Add(std::move(items));
    // Looked up again by id, so no reference into the graph is held across the insertion of the
    // array.
    auto& object = std::get<ClassObject>(graph_.objects.at(list.id));
    object.values = {array, Primitive::Int32(static_cast<int32_t>(v->size())), Primitive::Int32(0)};
    values_.emplace_back(list);
  }

  Ref Add(nrbf::Object object) {
    const int32_t id = nextId_++;
    graph_.objects.emplace(id, std::move(object));
    return Ref{id};
  }

  // Value types get negative ids, as the runtime gives them, from the same count: the runtime's reader
  // folds a negative id onto its positive twin.
  Ref AddNested(ClassObject object) {
    // Because Add draws on the same counter, an id and its negative twin cannot both be handed out
    // by this builder.
    const int32_t id = -(nextId_++);
    graph_.objects.emplace(id, std::move(object));
    return Ref{id};
  }

  Graph& graph_;
  std::vector<Value> values_;
  int32_t nextId_ = kRootId + 1;
};

// Visitor that fills a record from the root object and throws at the first field that does not
// fit. Each overload must fetch its member exactly once, since every fetch moves the position on.
// Use a new reader for each walk.
class GraphReader {
 public:
  GraphReader(const Graph& graph, const ClassObject& root) : graph_(graph), root_(root) {}

  void operator()(const char* name, int32_t& v) { v = Expect(name, PrimitiveType::Int32).AsInt32(); }
  void operator()(const char* name, bool& v) { v = Expect(name, PrimitiveType::Boolean).AsBoolean(); }
  void operator()(const char* name, float& v) { v = Expect(name, PrimitiveType::Single).AsSingle(); }
  void operator()(const char* name, double& v) { v = Expect(name, PrimitiveType::Double).AsDouble(); }

  void operator()(const char* name, engine::DateTime& v) {
    const uint64_t raw = Expect(name, PrimitiveType::DateTime).bits;
    // The kind bits are masked off before the comparison, so the upper bound is the one check the
    // ticks need.
    const auto ticks = static_cast<int64_t>(raw & kTicksMask);
    if (ticks > engine::DateTime::kMaxTicks) Fail(name, "date-time out of range");
    v = engine::DateTime{ticks, DateTimeKindOf(raw)};
  }

  void operator()(const char* name, Text& v) {
    const Value& value = Member(name);
    if (std::holds_alternative<nrbf::Null>(value)) {
      v.reset();
      return;
    }
    const auto* s = graph_.Deref<nrbf::StringObject>(value);
    if (s == nullptr) Fail(name, "expected a string");
    v = s->text;
  }

  // A null list clears the field, while an empty list gives a present but empty vector. The length
  // follows the list's own count, not its array: an array of 4 entries with _size 3 yields 3
  // items.
  void operator()(const char* name, IntList& v) {
    const nrbf::PrimitiveArray* items = nullptr;
    const size_t size = ListItems(name, PrimitiveType::Int32, items);
    if (items == nullptr) {
      v.reset();
      return;
    }
    auto& out = v.emplace(size);
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<int32_t>(static_cast<uint32_t>(items->bits[i]));
  }

  void operator()(const char* name, BoolList& v) {
    const nrbf::PrimitiveArray* items = nullptr;
    const size_t size = ListItems(name, PrimitiveType::Boolean, items);
    if (items == nullptr) {
      v.reset();
      return;
    }
    auto& out = v.emplace(size);
    for (size_t i = 0; i < size; ++i) out[i] = items->bits[i] != 0;
  }

  void operator()(const char* name, BigNumberValue& v) {
    const auto* number = graph_.Deref<ClassObject>(Member(name));
    if (number == nullptr || number->Name() != "BigNumberValue") Fail(name, "expected a BigNumberValue");
    const Value* notation = number->Member("notation", 0);
    const Value* value = number->Member("value", 1);
    if (notation == nullptr || value == nullptr) Fail(name, "BigNumberValue lacks notation or value");
    // The enum arrives boxed as its own little class; a plain int is taken too.
    const Value* underlying = notation;
    // If the enum object has no value__ member, underlying becomes null and the int32 check below
    // rejects the field.
    if (const auto* e = graph_.Deref<ClassObject>(*notation); e != nullptr) underlying = e->Member("value__");
    const auto* n = underlying == nullptr ? nullptr : std::get_if<Primitive>(underlying);
    const auto* f = std::get_if<Primitive>(value);
    if (n == nullptr || n->type != PrimitiveType::Int32) Fail(name, "notation is not an int32 enum");
    if (f == nullptr || f->type != PrimitiveType::Single) Fail(name, "value is not a float32");
    v.notation = static_cast<ENumberNotation>(n->AsInt32());
    v.value = f->AsSingle();
  }

 private:
  // Puts the field name before the reason, as in "m_Gem: wrong type". Since it does not return,
  // callers can use a pointer right after their failed-case check.
  [[noreturn]] static void Fail(const char* name, const std::string& what) {
    throw CodecError(std::string(name) + ": " + what);
  }

  // Passes the field's place in the walk along with its name; the place counts up from 0, one per
  // call.
  const Value& Member(const char* name) {
    const Value* v = root_.Member(name, index_++);
    if (v == nullptr) Fail(name, "missing");
    return *v;
  }

  const Primitive& Expect(const char* name, PrimitiveType type) {
    const auto* p = std::get_if<Primitive>(&Member(name));
    if (p == nullptr || p->type != type) Fail(name, "wrong type");
    return *p;
  }

  // The list's backing array (null for a null list) and how many of its entries are in use.
  size_t ListItems(const char* name, PrimitiveType element, const nrbf::PrimitiveArray*& items) {
    const Value& value = Member(name);
    // A size of 0 fits both a null and an empty list, so callers test this pointer to tell them
    // apart.
    items = nullptr;
    if (std::holds_alternative<nrbf::Null>(value)) return 0;
    const auto* list = graph_.Deref<ClassObject>(value);
    // The prefix accepts a list of any element type; the array check below is what settles the
    // element type.
    if (list == nullptr || !list->Name().starts_with(kListPrefix)) Fail(name, "expected a list");
    const Value* itemsValue = list->Member("_items", 0);
    const Value* sizeValue = list->Member("_size", 1);
    if (itemsValue == nullptr || sizeValue == nullptr) Fail(name, "list lacks _items or _size");
    const auto* array = graph_.Deref<nrbf::PrimitiveArray>(*itemsValue);
    if (array == nullptr || array->type != element || array->shape.lengths.size() != 1) {
      Fail(name, "list items of the wrong type");
    }
    const auto* size = std::get_if<Primitive>(sizeValue);
    if (size == nullptr || size->type != PrimitiveType::Int32) Fail(name, "list size is not an int32");
    // The sign is tested before the cast, which would turn a negative size into a huge one. A size
    // equal to the array length is valid.
    if (size->AsInt32() < 0 || static_cast<size_t>(size->AsInt32()) > array->bits.size()) {
      Fail(name, "list size beyond its items");
    }
    items = array;
    return static_cast<size_t>(size->AsInt32());
  }

  // Held by reference, so the graph and its root must outlive the reader.
  const Graph& graph_;
  const ClassObject& root_;
  size_t index_ = 0;
};

void SetError(std::string* error, const std::string& what) {
  if (error != nullptr) *error = what;
}

}  // namespace

bool GameDataCodec::ToGraph(const CGameData& record, nrbf::Graph& out, std::string* error) {
  Graph graph;
  GraphBuilder builder(graph);
  try {
    // The builder is passed as a named object and so bound by reference; the values it collects
    // are still there for Finish.
    VisitGameDataFields(record, builder);
  } catch (const CodecError& e) {
    SetError(error, e.what());
    return false;
  }
  builder.Finish();
  out = std::move(graph);
  return true;
}

bool GameDataCodec::FromGraph(const nrbf::Graph& graph, CGameData& out, std::string* error) {
  // A root id that finds nothing and a root that is no class object both give null here, and share
  // one message.
  const auto* root = std::get_if<ClassObject>(graph.Find(graph.rootId));
  if (root == nullptr || root->Name() != "CGameData") {
    SetError(error, "the stream does not hold a CGameData record");
    return false;
  }
  CGameData record;
  try {
    VisitGameDataFields(record, GraphReader(graph, *root));
  } catch (const CodecError& e) {
    SetError(error, e.what());
    return false;
  }
  // Reached once every field has been read, so a failure halfway cannot leave a half-filled record
  // in out.
  out = std::move(record);
  return true;
}

bool GameDataCodec::Encode(const CGameData& record, std::vector<uint8_t>& out, std::string* error) {
  return GameDataWriter::Write(record, out, error);
}

bool GameDataCodec::EncodeThroughGraph(const CGameData& record, std::vector<uint8_t>& out, std::string* error) {
  Graph graph;
  // The bytes are written only if the graph was built, so the error text comes from the step that
  // failed.
  return ToGraph(record, graph, error) && nrbf::NrbfWriter::Write(graph, out, error);
}

bool GameDataCodec::Decode(std::span<const uint8_t> bytes, CGameData& out, std::string* error) {
  // Saves this game or the runtime wrote read directly; every other layout, and every fault, takes the
  // graph path, which knows the whole format and says what is wrong.
  return GameDataReader::Read(bytes, out) || DecodeThroughGraph(bytes, out, error);
}

bool GameDataCodec::DecodeThroughGraph(std::span<const uint8_t> bytes, CGameData& out, std::string* error) {
  const auto graph = nrbf::NrbfReader::Read(bytes, error);
  return graph && FromGraph(*graph, out, error);
}

}  // namespace save
