#pragma once

#include "Base/Dynamic.h"
#include "Base/Task.h"
#include "Platform/Listener.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Orvak::Platform {

/// A copy of one document that belongs to its receiver. A missing document has null fields.
struct DocumentSnapshot {
    std::string id;
    Dynamic fields;

    bool Exists() const { return !fields.IsNull(); }
};

using QuerySnapshot = std::vector<DocumentSnapshot>;

/// Which documents of one collection to read. A field may be a dotted path ("prize.gameId"); a document that lacks
/// a field used here is left out.
struct DocumentQuery {
    enum class Comparison { Equal, In, GreaterOrEqual, Less };
    enum class Direction { Ascending, Descending };
    struct Filter {
        std::string field;
        Comparison comparison;
        Dynamic operand;
    };

    /// `collection` may lie below a document: "events/7/publicBoosts".
    static DocumentQuery From(std::string collection) { return {.collection = std::move(collection)}; }

    DocumentQuery WhereEqual(std::string field, Dynamic value) const;
    DocumentQuery WhereIn(std::string field, std::vector<Dynamic> values) const;
    DocumentQuery WhereGreaterOrEqual(std::string field, Dynamic value) const;
    DocumentQuery WhereLess(std::string field, Dynamic value) const;
    /// Documents with equal values are ordered by their ids, in the same direction.
    DocumentQuery OrderBy(std::string field, Direction order = Direction::Ascending) const;
    /// Continues behind this value of the ordered field; with an id, behind that document among those that have it.
    DocumentQuery StartAfter(Dynamic value, std::optional<std::string> documentId = {}) const;
    DocumentQuery Limit(std::size_t count) const;

    std::string collection;
    std::vector<Filter> filters;
    std::string orderBy; ///< Empty orders by document id.
    Direction direction = Direction::Ascending;
    std::optional<Dynamic> startAfter;
    std::optional<std::string> startAfterId;
    std::optional<std::size_t> limit;
};

/// The document database, which clients only read. Listeners are always called on a later frame, first with what is
/// there now and then after each change.
class IDocumentStore {
public:
    virtual ~IDocumentStore() = default;

    virtual Task<QuerySnapshot> Get(DocumentQuery query) = 0;
    virtual Listener Listen(DocumentQuery query, std::function<void(const QuerySnapshot&)> callback) = 0;
    virtual Listener ListenToDocument(
        std::string collection, std::string id, std::function<void(const DocumentSnapshot&)> callback) = 0;
};

} // namespace Orvak::Platform
