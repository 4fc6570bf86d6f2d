/*
 * Turns a saved game into bytes and back, by a direct route and by one through a graph of values.
 * Decoding tries the flat reader first and keeps its answer only on success; in all other cases
 * the graph decoder reads the same bytes again and settles both the outcome and the reason.
 */
#include "game/save/graph/PlayerDataStream.h"

#include "game/save/graph/DirectRead.h"
#include "game/save/graph/DirectWrite.h"
#include "game/save/nrbf/FlatReader.h"
#include "game/save/nrbf/NrbfReader.h"
#include "game/save/nrbf/NrbfWriter.h"

namespace Korvel {

using savegraph::RecordShape;

std::string EncodePlayerData(const PlayerData& data) {
  savegraph::RecordWriter w;
  return w.Run(&savegraph::DirectRecord<PlayerData>::Body, &data);
}

std::string EncodePlayerDataAsGraph(const PlayerData& data) {
  savegraph::WriteContext cx;
  return nrbf::Encode(RecordShape<PlayerData>::WriteRecord(cx, data));
}

std::string TooLargeReason(uint64_t size) {
  return "the file holds " + std::to_string(size) + " bytes, more than the " + std::to_string(MaxSaveFileBytes()) +
         " a saved game may take";
}

PlayerDataRead DecodePlayerData(std::string_view bytes) {
  // An oversized file skips the flat reader and falls to the graph decoder, which makes the same
  // check and fills in the reason.
  if (bytes.size() <= MaxSaveFileBytes()) {
    nrbf::FlatStream stream;
    if (nrbf::ReadFlat({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, stream)) {
      const nrbf::FlatRecord& root = stream.records[stream.root];
      if (root.kind == nrbf::FlatRecord::Class && stream.classes[root.type].name == PlayerData::kTypeName) {
        try {
          savegraph::FlatContext cx(stream);
          // Owned by the try block, so a Mismatch halfway through frees the partly filled record
          // before the graph decoder starts.
          auto data = std::make_unique<PlayerData>();
          savegraph::TakeRecord(cx, nrbf::FlatSlot{nrbf::FlatSlot::Record, nrbf::PrimitiveType::None, stream.root, 0}, *data);
          PlayerDataRead r;
          r.outcome = PlayerDataRead::Outcome::Read;
          r.data = std::move(data);
          return r;
        } catch (const savegraph::Mismatch&) {
        } catch (const std::bad_alloc&) {
        }
      }
    }
  }
  // Refused, another root type or a mismatch: the full reader gives the outcome and the reason.
  return DecodePlayerDataAsGraph(bytes);
}

PlayerDataRead DecodePlayerDataAsGraph(std::string_view bytes) {
  // The outcome starts as Damaged, so the early returns for a failure need to set only the error
  // text.
  PlayerDataRead r;
  if (bytes.size() > MaxSaveFileBytes()) {
    r.error = TooLargeReason(bytes.size());
    return r;
  }
  nrbf::DecodeResult decoded = nrbf::Decode(bytes);
  if (!decoded.document) {
    r.error = decoded.error;
    return r;
  }
  const nrbf::Document& doc = *decoded.document;
  if (doc.root.kind() != nrbf::Value::Kind::Class || doc.root.object()->type->name != PlayerData::kTypeName) {
    r.outcome = PlayerDataRead::Outcome::OtherType;
    return r;
  }
  try {
    savegraph::ReadContext cx(doc);
    auto data = std::make_unique<PlayerData>();
    RecordShape<PlayerData>::ReadRecord(cx, doc.root, *data);
    // Set only after the whole record has been read: a GraphError leaves the outcome at Damaged
    // and data null.
    r.outcome = PlayerDataRead::Outcome::Read;
    r.data = std::move(data);
  } catch (const savegraph::GraphError& e) {
    r.error = e.what();
  }
  return r;
}

savegraph::Json PlayerDataToJson(const PlayerData& data) { return RecordShape<PlayerData>::RecordJson(data); }

}  // namespace Korvel
