#include "Engine/Graphics/Detail/TextureCache.h"

#include "Engine/Graphics/Detail/SpriteSource.h"

#include <algorithm>
#include <limits>
#include <malloc.h>
#include <utility>

namespace Orvak::Engine {
namespace {

constexpr unsigned MostThreads = 3;
/// Handing memory back walks the whole heap, which takes milliseconds at a large window: not worth it for a few small
/// pictures, such as the parts of the avatars that come into sight on a spinning reel.
constexpr std::size_t TrimAfter = std::size_t{4} << 20;

} // namespace

TextureCache::TextureCache(
    SDL_Renderer& renderer, const std::filesystem::path& pictures, std::size_t picturesBudget, std::size_t budget)
    : _renderer(renderer), _budget(budget) {
    if (!pictures.empty()) _store.emplace(pictures, picturesBudget);
    // A screen that opens asks for its large pictures and its many small ones at once; side by side, the small ones
    // need not wait behind the large.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 4, 1U, MostThreads);
    for (unsigned index = 0; index < threads; ++index)
        _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

std::size_t TextureCache::BudgetFor(int windowPixels) {
    const double scale = std::max(1.0, windowPixels / PictureStore::DefaultWindowPixels);
    return static_cast<std::size_t>(static_cast<double>(DefaultBudget) * scale);
}

TextureCache::~TextureCache() {
    for (std::jthread& thread : _threads) thread.request_stop();
    _wake.notify_all();
}

SDL_Texture* TextureCache::Find(const SpriteSource& source, float pixelsPerSpritePixel) {
    const Key key(&source, source.LevelFor(pixelsPerSpritePixel * source.detail));
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        if (Entry* standIn = _exact ? nullptr : StandIn(source, key.second)) {
            Ask(key, source);
            standIn->lastFrame = _frame;
            return standIn->texture.get();
        }
        // A picture that is kept, at its own size, leaves the store to the sizes that windows draw.
        const std::string kept = _exact ? std::string() : KeyOf(source, key.second);
        bool made = false;
        Picture picture = Make(source, key.second, kept, made);
        found = _entries.emplace(key, Create(source, picture)).first;
        if (!kept.empty()) Keep({source.shared_from_this(), key.second, std::move(picture), made});
    }
    found->second.lastFrame = _frame;
    return found->second.texture.get();
}

void TextureCache::Prepare(const SpriteSource& source, float pixelsPerSpritePixel) {
    const Key key(&source, source.LevelFor(pixelsPerSpritePixel * source.detail));
    if (const auto found = _entries.find(key); found != _entries.end()) {
        found->second.lastFrame = _frame;
        return;
    }
    if (std::ranges::find(_asked, key) != _asked.end()) return;
    _preparing.push_back(key);
    Ask(key, source);
}

void TextureCache::Ask(const Key& key, const SpriteSource& source) {
    if (std::ranges::find(_asked, key) != _asked.end()) return;
    _asked.push_back(key);
    const std::scoped_lock lock(_mutex);
    _queue.push_back({source.shared_from_this(), key.second});
    _wake.notify_one();
}

void TextureCache::BeginFrame() {
    std::vector<Job> made;
    {
        const std::scoped_lock lock(_mutex);
        made.swap(_made);
        _madeBytes = 0;
    }
    _taken.notify_all();
    for (Job& job : made) {
        const Key key(job.source.get(), job.level);
        std::erase(_asked, key);
        std::erase(_preparing, key);
        // A sprite that has gone meanwhile is not drawn again.
        if (job.source.use_count() > 1 && !_entries.contains(key)) {
            // Counted as used now, so that a size made for a screen still hidden is not the first to be dropped.
            _entries.emplace(key, Create(*job.source, job.picture)).first->second.lastFrame = _frame;
        }
        Keep(std::move(job));
    }
}

void TextureCache::EndFrame() {
    while (_bytes > _budget) {
        const auto oldest = std::ranges::min_element(_entries, {}, [](const auto& e) { return e.second.lastFrame; });
        if (oldest->second.lastFrame == _frame) break;
        _bytes -= oldest->second.bytes;
        _entries.erase(oldest);
    }
    // Pictures are megabytes each, and the allocator keeps what they leave behind for reuse unless it is asked to
    // give it back; a few frames that open a screen would otherwise raise the resident size for good.
    if (_madeSinceTrim >= TrimAfter) {
        _madeSinceTrim = 0;
        malloc_trim(0);
    }
    ++_frame;
}

TextureCache::Entry* TextureCache::StandIn(const SpriteSource& source, int level) {
    Entry* larger = nullptr;
    Entry* largest = nullptr;
    for (auto at = _entries.lower_bound(Key(&source, std::numeric_limits<int>::min()));
        at != _entries.end() && at->first.first == &source; ++at) {
        if (at->first.second > level && !larger) larger = &at->second;
        largest = &at->second;
    }
    return larger ? larger : largest;
}

std::string TextureCache::KeyOf(const SpriteSource& source, int level) const {
    if (!_store || source.Contents().empty()) return {};
    return PictureStore::KeyOf(source.name, level, source.Contents());
}

Picture TextureCache::Make(const SpriteSource& source, int level, const std::string& key, bool& made) const {
    if (!key.empty()) {
        if (auto kept = _store->Load(key)) {
            made = false;
            return std::move(*kept);
        }
    }
    made = true;
    return source.Rasterize(level);
}

void TextureCache::Keep(Job job) {
    if (!job.toKeep) return;
    const std::size_t bytes = job.picture.Bytes().size();
    const std::scoped_lock lock(_mutex);
    // Made again at a later launch, and kept then.
    if (!_keeping.empty() && _keepingBytes + bytes > _budget / WaitingShare) return;
    _keepingBytes += bytes;
    _keeping.push_back(std::move(job));
    _wake.notify_one();
}

TextureCache::Entry TextureCache::Create(const SpriteSource& source, const Picture& picture) {
    const Picture empty(1, 1);
    const Picture& shown = picture.IsEmpty() ? empty : picture;
    auto texture = CreateTexture(_renderer, shown.Width(), shown.Height(), SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture.get(), nullptr, shown.Bytes().data(), shown.Width() * 4);
    _bytes += shown.Bytes().size();
    _madeSinceTrim += shown.Bytes().size();
    return {source.shared_from_this(), std::move(texture), shown.Bytes().size()};
}

void TextureCache::Work(const std::stop_token& stop) {
    while (true) {
        Job job;
        bool toMake = false;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, stop, [this] { return !_queue.empty() || !_keeping.empty(); });
            if (stop.stop_requested()) {
                // Nothing made now would be drawn, but what was made is kept for the next launch, also what no frame
                // took in.
                _queue.clear();
                for (Job& made : _made) {
                    if (!made.toKeep) continue;
                    _keepingBytes += made.picture.Bytes().size();
                    _keeping.push_back(std::move(made));
                }
                _made.clear();
                _madeBytes = 0;
                if (_keeping.empty()) return;
            }
            // Writing goes first once half of what may wait to be written does, so that it need not be dropped.
            const bool writeFirst = _keepingBytes > _budget / WaitingShare / 2;
            std::deque<Job>& from = _queue.empty() || (writeFirst && !_keeping.empty()) ? _keeping : _queue;
            toMake = &from == &_queue;
            job = std::move(from.front());
            from.pop_front();
        }
        const std::string key = KeyOf(*job.source, job.level);
        if (!toMake) {
            {
                const std::scoped_lock storing(_storing);
                _store->Store(key, job.picture);
            }
            const std::scoped_lock lock(_mutex);
            _keepingBytes -= job.picture.Bytes().size();
            continue;
        }
        // Kept once the frame has its texture, so that pictures still to make need not wait for the writing.
        job.picture = Make(*job.source, job.level, key, job.toKeep);
        job.toKeep = job.toKeep && !key.empty();
        const std::size_t bytes = job.picture.Bytes().size();
        std::unique_lock lock(_mutex);
        // Frames that do not come, as while the game is minimised, leave the pictures with the thread, which makes no
        // more meanwhile.
        _taken.wait(lock, stop, [&] { return _made.empty() || _madeBytes + bytes <= _budget / WaitingShare; });
        if (stop.stop_requested() && job.toKeep) {
            _keepingBytes += bytes;
            _keeping.push_back(std::move(job));
            continue;
        }
        _madeBytes += bytes;
        _made.push_back(std::move(job));
    }
}

} // namespace Orvak::Engine
