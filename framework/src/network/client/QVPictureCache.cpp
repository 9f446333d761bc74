/*
 * Reads, decodes and stores pictures on a worker thread and keeps the stored faces within bounds.
 * `read`, `take` and `decode` each wrap their work in a closure for `submit`, which parks the
 * callback under a job number; the worker runs the closure, and `answer` finds the callback again
 * on the main thread. The index belongs to the worker, so folder, names and bounds travel in the
 * closures as copies, while the holders' counts, which both threads use, sit behind a mutex.
 * Within a job, `Index::open` comes before `use` and `trim`.
 */
#include "framework/src/network/client/QVPictureCache.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/src/files/Files.h"

namespace qv {

namespace {

QVPictureCache* s_cache = nullptr;

// Decides what the index counts and may drop: "fb-12.jpg" is a face, while a file without the
// prefix is never listed, and so never trimmed.
bool isFace(const std::string& fileName) {
    return fileName.starts_with(QVPictureCache::kFilePrefix) && isSafeFileName(fileName);
}

// Takes a copy, because it rewrites each pixel from its colour alone while `take` still hands out
// the picture as decoded.
void store(engine::Picture picture, const std::filesystem::path& path) {
    for (engine::ColorA& pixel : picture.getPixels()) pixel = engine::withAlpha(pixel.rgb());
    picture.save(path);
}

}  // namespace

bool isSafeFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the set of refused characters; as a plain C string, the set
    // would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::optional<engine::Picture> QVPictureCache::decodeFace(std::string_view bytes, const std::stop_token& stop) {
    if (bytes.size() > kMaxFaceBytes) return std::nullopt;
    return engine::Picture::decode(bytes, kMaxFaceSide, stop);
}

std::optional<engine::Picture> QVPictureCache::readFace(const std::filesystem::path& path,
                                                        const std::stop_token& stop) {
    std::error_code error;
    // Looks at the link itself, so that a dangling link counts as present and is removed below,
    // while a missing file just gives nothing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return std::nullopt;
    // The size first, so that a huge file is never read.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const auto bytes = !error && size <= kMaxFaceBytes ? engine::readFile(path) : std::nullopt;
    auto picture = bytes ? decodeFace(*bytes, stop) : std::nullopt;
    // A stopped decode also gives no picture, so the token is asked before the file is judged to
    // hold none.
    if (!picture && !stop.stop_requested()) std::filesystem::remove(path, error);
    return picture;
}

// The weak pointer lets a hold outlive the cache: with the counts gone, neither taking nor
// dropping it does anything.
QVPictureCache::Hold::Hold(std::weak_ptr<Holders> holders, std::string fileName)
    : m_holders(std::move(holders)), m_fileName(std::move(fileName)) {
    if (const auto holders = m_holders.lock()) {
        const std::scoped_lock lock(holders->mutex);
        ++holders->counts[m_fileName];
    }
}

// The source is left without holders, so its destructor drops nothing and the count passes over
// unchanged.
QVPictureCache::Hold::Hold(Hold&& other) noexcept
    : m_holders(std::exchange(other.m_holders, {})), m_fileName(std::move(other.m_fileName)) {}

QVPictureCache::Hold& QVPictureCache::Hold::operator=(Hold&& other) noexcept {
    // Without this test, assigning a hold to itself would drop it.
    if (this != &other) {
        drop();
        m_holders = std::exchange(other.m_holders, {});
        m_fileName = std::move(other.m_fileName);
    }
    return *this;
}

QVPictureCache::Hold::~Hold() {
    drop();
}

void QVPictureCache::Hold::drop() {
    const auto holders = std::exchange(m_holders, {}).lock();
    if (!holders) return;
    const std::scoped_lock lock(holders->mutex);
    const auto held = holders->counts.find(m_fileName);
    // The entry goes at zero because `holds` asks whether the name is there, not how high its
    // count is. With two rows on one face, the first drop leaves 1 and the second erases the
    // entry.
    if (held != holders->counts.end() && --held->second <= 0) holders->counts.erase(held);
}

bool QVPictureCache::Holders::holds(const std::string& fileName) {
    const std::scoped_lock lock(mutex);
    return counts.contains(fileName);
}

QVPictureCache& QVPictureCache::shared() {
    // The static below registers the exit handler once, however many caches `resetForTests` makes
    // way for; the handler looks up whichever cache exists at exit.
    if (!s_cache) {
        s_cache = new QVPictureCache();
        // Exit handlers run before the libraries under the decoders clean up. What waits for an answer is left alone:
        // counted objects cannot safely be destroyed that late.
        [[maybe_unused]] static const int once = std::atexit([] {
            if (s_cache) s_cache->m_worker.reset();
        });
    }
    return *s_cache;
}

void QVPictureCache::resetForTests() {
    delete std::exchange(s_cache, nullptr);
}

QVPictureCache::QVPictureCache()
    : m_answering(engine::Scheduler::shared().schedule([this](float dt) { m_answers.update(dt); })),
      m_worker(std::make_unique<engine::Worker>(m_answers)) {}

void QVPictureCache::read(const std::string& fileName, Done done, Need need) {
    const std::filesystem::path folder = engine::Files::shared().getWritableFolder();
    submit(
        [folder, fileName, need, holders = m_holders](Index& index, const std::stop_token& stop) {
            // Asked here rather than in the caller, since rows may let go of the face while the
            // job waits its turn.
            if (!isSafeFileName(fileName) || (need == Need::WhileHeld && !holders->holds(fileName))) {
                return engine::Picture();
            }
            index.open(folder);
            const std::filesystem::path path = folder / fileName;
            auto picture = readFace(path, stop);
            if (!picture) {
                // `readFace` may have removed the file, so its size must leave the total too.
                index.forget(fileName);
                return engine::Picture();
            }
            index.use(path);
            return std::move(*picture);
        },
        std::move(done));
}

// Decodes before it stores, so that bytes that are no picture never reach the folder. With
// `isToStore` false the picture is still decoded and handed over. The bounds are copied at the
// call, so a later `setBounds` does not touch a job already given.
void QVPictureCache::take(std::string bytes, const std::string& fileName, bool isToStore, Done done, Need need) {
    const std::filesystem::path folder = engine::Files::shared().getWritableFolder();
    submit(
        [folder, fileName, isToStore, need, bytes = std::move(bytes), holders = m_holders, maxPictures = m_maxPictures,
         maxBytes = m_maxBytes](Index& index, const std::stop_token& stop) {
            if (need == Need::WhileHeld && !holders->holds(fileName)) return engine::Picture();
            auto picture = decodeFace(bytes, stop);
            if (!picture) return engine::Picture();
            if (isToStore && isSafeFileName(fileName)) {
                const std::filesystem::path path = folder / fileName;
                std::error_code error;
                if (!std::filesystem::exists(path, error)) store(*picture, path);
                // The first scan of the folder may already list the file just stored; `use`
                // replaces that entry, so it is counted once. `use` also makes this face the
                // newest before `trim` picks the oldest.
                index.open(folder);
                index.use(path);
                index.trim(*holders, maxPictures, maxBytes);
            }
            return std::move(*picture);
        },
        std::move(done));
}

void QVPictureCache::decode(std::string bytes, int maxSide, Done done) {
    submit(
        [bytes = std::move(bytes), maxSide](Index&, const std::stop_token& stop) {
            return engine::Picture::decode(bytes, maxSide, stop).value_or(engine::Picture());
        },
        std::move(done));
}

QVPictureCache::Hold QVPictureCache::hold(const std::string& fileName) {
    return Hold(m_holders, fileName);
}

// Removes nothing by itself: files beyond the new bounds stay until a later `take` stores a face
// and trims.
void QVPictureCache::setBounds(std::size_t pictures, std::uintmax_t bytes) {
    m_maxPictures = pictures;
    m_maxBytes = bytes;
}

void QVPictureCache::finish() {
    m_worker->finish();
    // Runs the answers now, with no time passing. Work that an answer submits here is not waited
    // for.
    m_answers.update(0);
}

void QVPictureCache::submit(Work work, Done done) {
    const std::uint64_t job = ++m_lastJob;
    // The callback stays in this map and only its number goes to the worker, so that whatever it
    // captured is not touched on that thread. It is parked before the job starts, so the answer
    // can find it.
    m_waiting.emplace(job, std::move(done));
    m_worker->run([this, job, work = std::move(work)](const std::stop_token& stop) -> std::function<void()> {
        engine::Picture picture = work(m_index, stop);
        return [this, job, picture = std::move(picture)] { answer(job, picture); };
    });
}

void QVPictureCache::answer(std::uint64_t job, const engine::Picture& picture) {
    const auto waiting = m_waiting.find(job);
    if (waiting == m_waiting.end()) return;
    const Done done = std::move(waiting->second);
    // Erased before the call, because the callback may submit more work and so change the map.
    m_waiting.erase(waiting);
    if (done) done(picture);
}

void QVPictureCache::Index::open(const std::filesystem::path& path) {
    // Scans only when the folder changes; from then on `use` and `forget` keep the entries and
    // their total in step with the files.
    if (folder == path) return;
    folder = path;
    entries.clear();
    bytes = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        const std::string fileName = entry.path().filename();
        if (!isFace(fileName) || !entry.is_regular_file(error)) continue;
        const std::uintmax_t size = entry.file_size(error);
        const auto lastUse = entry.last_write_time(error);
        if (error) continue;
        entries[fileName] = {.bytes = size, .lastUse = lastUse};
        bytes += size;
    }
}

void QVPictureCache::Index::use(const std::filesystem::path& path) {
    const std::string fileName = path.filename();
    std::error_code error;
    // The size comes from the disk, as the stored file is encoded anew and differs from the
    // downloaded bytes.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!isFace(fileName) || error) return;
    // The file's time is when its face was last used, so that the order holds across starts.
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(path, now, error);
    // Takes the old size off first. With a total of 10000, using a listed 3000-byte face again
    // goes to 7000 and back to 10000.
    forget(fileName);
    entries[fileName] = {.bytes = size, .lastUse = now};
    bytes += size;
}

void QVPictureCache::Index::forget(const std::string& fileName) {
    const auto entry = entries.find(fileName);
    if (entry == entries.end()) return;
    bytes -= entry->second.bytes;
    entries.erase(entry);
}

// Needs `open` to have set the folder. Held faces are passed over, so the total can stay beyond
// the bounds when they alone exceed them.
void QVPictureCache::Index::trim(Holders& holders, std::size_t maxPictures, std::uintmax_t maxBytes) {
    const auto isWithin = [&] { return entries.size() <= maxPictures && bytes <= maxBytes; };
    if (isWithin()) return;
    // A copy, so that the main thread never waits for the files to go.
    std::map<std::string, int> held;
    {
        const std::scoped_lock lock(holders.mutex);
        held = holders.counts;
    }
    // The time comes first in the pair, so sorting puts the oldest in front, and equal times fall
    // back on the name.
    std::vector<std::pair<std::filesystem::file_time_type, std::string>> oldestFirst;
    for (const auto& [name, entry] : entries) {
        if (!held.contains(name)) oldestFirst.emplace_back(entry.lastUse, name);
    }
    std::ranges::sort(oldestFirst);
    for (const auto& [lastUse, name] : oldestFirst) {
        // Each `forget` lowers both the count and the bytes, so the loop ends at the first fit:
        // 2001 small faces under a bound of 2000 lose one.
        if (isWithin()) break;
        std::error_code error;
        std::filesystem::remove(*folder / name, error);
        forget(name);
    }
}

}  // namespace qv
