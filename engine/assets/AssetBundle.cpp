/*
 * Opens a zip archive that sits behind a marked prefix and turns its entries into assets on
 * request. LoadFromMemory checks the prefix, opens the archive over the bytes the bundle keeps,
 * and lists the entries. Load then picks an entry by name and kind, and LoadEntry returns the kept
 * object or has ReadEntry unpack the bytes for the type's decoder. The archive reads straight from
 * bytes_, so that string must stay unchanged until the archive is closed.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include "engine/assets/AssetFile.h"
#include "engine/assets/BundleArchive.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"
#include "engine/util/TypeName.h"

namespace engine {

namespace {

// A damaged header must not make us allocate without bound.
constexpr zip_uint64_t kMaxEntryBytes = 512ull << 20;

// Returns null so that a failed check can log, fill *error and leave in one statement.
std::shared_ptr<AssetBundle> Fail(const std::string& message, std::string* error) {
  Log::Error(message);
  if (error) *error = message;
  return nullptr;
}

// Needs at <= bytes.size(), or the unsigned subtraction wraps. The two signatures are a zip's
// first local file header and the end record that an archive without entries starts with.
bool StartsArchive(const std::string& bytes, size_t at) {
  return bytes.size() - at >= 4 && bytes[at] == 'P' && bytes[at + 1] == 'K' &&
         ((bytes[at + 2] == 3 && bytes[at + 3] == 4) || (bytes[at + 2] == 5 && bytes[at + 3] == 6));
}

// How many leading bytes follow the mark's pattern.
size_t MarkedLength(const std::string& bytes) {
  // The pattern repeats after its first newline, so one period is enough to measure a prefix of
  // any length.
  const std::string mark = BundleArchive::Prefix(64);
  const size_t period = mark.find('\n') + 1;
  size_t n = 0;
  while (n < bytes.size() && bytes[n] == mark[n % period]) ++n;
  return n;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file, uint64_t offset,
                                                       std::string* error) {
  auto bytes = Files::Read(file);
  if (!bytes) return Fail("bundle file '" + file.string() + "' cannot be read (missing or unreadable)", error);
  return LoadFromMemory(file.filename().string(), std::move(*bytes), offset, error);
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, std::string bytes, uint64_t offset,
                                                         std::string* error) {
  const std::string who = "bundle '" + name + "'";
  // Comes before the other checks so that a wrong offset is reported with the length really found:
  // an archive behind 100 marked bytes, opened with offset 60, is named as such and not as
  // damaged.
  if (size_t marked = MarkedLength(bytes); marked != offset && StartsArchive(bytes, marked))
    return Fail(who + " has its archive after a " + std::to_string(marked) + "-byte prefix, not the expected " +
                    std::to_string(offset) + " (packed with another key)",
                error);
  // Also keeps the subtractions of at from the size below from wrapping.
  if (bytes.size() < offset)
    return Fail(who + " is cut off: " + std::to_string(bytes.size()) + " bytes, shorter than its " +
                    std::to_string(offset) + "-byte prefix",
                error);
  size_t at = size_t(offset);
  if (bytes.compare(0, at, BundleArchive::Prefix(at)) != 0)
    return Fail(who + " has a damaged prefix: its first " + std::to_string(offset) + " bytes are not the bundle mark",
                error);
  if (!StartsArchive(bytes, at))
    return Fail(who + " has no archive after its " + std::to_string(offset) +
                    "-byte prefix (damaged, or packed with another key)",
                error);

  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->name_ = std::move(name);
  // The bytes reach their final place before the source is made: the source borrows this buffer
  // (its free flag is 0), and moving the string later could leave it pointing at old memory.
  bundle->bytes_ = std::move(bytes);
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src =
      zip_source_buffer_create(bundle->bytes_.data() + at, bundle->bytes_.size() - at, 0, &ze);
  zip_t* za = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze) : nullptr;
  if (!za) {
    // Copied before zip_error_fini, which may free the text.
    std::string reason = zip_error_strerror(&ze);
    zip_error_fini(&ze);
    // libzip takes over the source only when the open succeeds; after a failure it is still ours
    // to free.
    if (src) zip_source_free(src);
    return Fail(who + ": the archive is damaged or cut off (" + reason + ")", error);
  }
  zip_error_fini(&ze);
  bundle->archive_ = za;
  zip_int64_t n = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* entryName = zip_get_name(za, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
    if (!entryName) continue;
    std::string fileName(entryName);
    // Directory entries are skipped, so a position in entries_ can differ from the archive's
    // index, which is why each entry stores its own.
    if (fileName.empty() || fileName.back() == '/') continue;
    bundle->entries_.push_back(
        {fileName, AssetFile::AssetNameOf(fileName), AssetFile::KindOf(fileName), zip_uint64_t(i)});
  }
  return bundle;
}

AssetBundle::~AssetBundle() {
  // Discarding closes without writing anything back, and happens before the members, bytes_ among
  // them, are destroyed.
  if (archive_) zip_discard(archive_);
}

bool AssetBundle::Contains(std::string_view assetName) const {
  for (const EntryInfo& e : entries_)
    if (e.assetName == assetName) return true;
  return false;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (const EntryInfo& e : entries_) out.push_back(e.assetName);
  return out;
}

std::shared_ptr<Asset> AssetBundle::Load(std::string_view assetName, const std::type_info& type,
                                         bool (*accepts)(AssetKind), Decoder decode, std::string* error) {
  const std::string typeName = ShortTypeName(type);
  if (!archive_) {
    if (error) *error = "bundle '" + name_ + "' is unloaded; cannot load '" + std::string(assetName) + "'";
    return nullptr;
  }
  const EntryInfo* sameName = nullptr;
  // Finds the first entry of that name whose kind the type accepts. With "Icon" stored as both
  // text and texture, a request for one passes over the other. The first match of a wrong kind is
  // remembered only for the error message.
  auto find = [&](bool ignoreCase) -> long {
    std::string want = ignoreCase ? AssetFile::Lower(assetName) : std::string(assetName);
    for (size_t i = 0; i < entries_.size(); ++i) {
      const EntryInfo& e = entries_[i];
      if ((ignoreCase ? AssetFile::Lower(e.assetName) : e.assetName) != want) continue;
      if (accepts(e.kind)) return long(i);
      if (!sameName) sameName = &e;
    }
    return -1;
  };
  // An exact match wins even when an entry differing in case comes earlier.
  long idx = find(false);
  if (idx < 0) idx = find(true);
  if (idx < 0) {
    if (error) {
      if (sameName)
        *error = "bundle '" + name_ + "' holds '" + sameName->assetName + "' as " + AssetFile::KindName(sameName->kind) +
                 ", which does not load as " + typeName;
      else
        *error = "bundle '" + name_ + "' has no asset '" + std::string(assetName) + "'";
    }
    return nullptr;
  }
  return LoadEntry(size_t(idx), type, decode, error);
}

bool AssetBundle::ReadEntry(size_t entry, std::string& bytes, std::string* error) {
  const EntryInfo& e = entries_[entry];
  auto fail = [&](const std::string& why) {
    if (error) *error = "bundle '" + name_ + "': '" + e.fileName + "' " + why;
    return false;
  };
  zip_stat_t st;
  zip_stat_init(&st);
  // The size can be used only if libzip marks it as filled in.
  if (zip_stat_index(archive_, e.index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
    return fail("cannot be read: " + std::string(zip_strerror(archive_)));
  if (st.size > kMaxEntryBytes) return fail("is too large to load");
  zip_file_t* zf = zip_fopen_index(archive_, e.index, 0);
  if (!zf) return fail("cannot be opened: " + std::string(zip_strerror(archive_)));
  bytes.assign(size_t(st.size), '\0');
  zip_int64_t got = bytes.empty() ? 0 : zip_fread(zf, bytes.data(), st.size);
  // A second read reaches the end, where libzip checks the CRC.
  char probe;
  // After a full read the probe must give 0: 1 means more data than the stated size, and a
  // negative value an error such as a CRC mismatch.
  zip_int64_t extra = got == zip_int64_t(st.size) ? zip_fread(zf, &probe, 1) : 0;
  // Taken before zip_fclose, as the text belongs to the open file.
  std::string readError = got < 0 || extra < 0 ? zip_file_strerror(zf) : "";
  zip_fclose(zf);
  if (got != zip_int64_t(st.size) || extra != 0)
    return fail("is damaged" + (readError.empty() ? std::string() : " (" + readError + ")"));
  return true;
}

std::shared_ptr<Asset> AssetBundle::LoadEntry(size_t entry, const std::type_info& type, Decoder decode,
                                              std::string* error) {
  if (!archive_) return nullptr;
  // The type is part of the key because each type decodes the entry to its own object, and the
  // caller casts the result without a check.
  auto key = std::make_pair(entry, std::type_index(type));
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  const EntryInfo& e = entries_[entry];
  std::string bytes;
  if (!ReadEntry(entry, bytes, error)) return nullptr;
  std::string decodeError;
  auto asset = decode(e.assetName, std::move(bytes), &decodeError);
  if (!asset) {
    if (error) *error = "bundle '" + name_ + "': '" + e.fileName + "' cannot be used: " + decodeError;
    return nullptr;
  }
  // Only successes are kept, so a failed load is tried again on the next request.
  loaded_[key] = asset;
  return asset;
}

bool AssetBundle::ReadEach(bool (*accepts)(AssetKind), const std::function<void(const std::string&, std::string_view)>& use,
                           std::string* error) {
  if (!archive_) {
    if (error) *error = "bundle '" + name_ + "' is not open";
    return false;
  }
  // One buffer serves all entries, so the view given to use holds only during that call.
  std::string bytes;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (!accepts(entries_[i].kind)) continue;
    if (!ReadEntry(i, bytes, error)) return false;
    use(entries_[i].assetName, bytes);
  }
  return true;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (archive_) {
    zip_discard(archive_);
    archive_ = nullptr;
  }
  // Swapping with an empty string gives the memory back, which clear() need not do. The archive
  // had to be closed first, as it reads from here.
  std::string().swap(bytes_);
  if (unloadAllLoadedObjects)
    for (auto& [key, asset] : loaded_) asset->Release();
  // Drops the bundle's own references; assets not released above live on while someone else holds
  // them.
  loaded_.clear();
  entries_.clear();
}

}  // namespace engine
