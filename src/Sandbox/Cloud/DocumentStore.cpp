#include "Sandbox/Cloud/DocumentStore.h"

#include "Sandbox/Cloud/ValueOrder.h"

#include <algorithm>

namespace Orvak::Sandbox {

using namespace Platform;

namespace {

bool Passes(const Dynamic& fields, const DocumentQuery::Filter& filter) {
    using enum DocumentQuery::Comparison;
    const Dynamic& value = MemberAt(fields, filter.field, '.');
    switch (filter.comparison) {
    case Equal: return value == filter.operand;
    case In: return std::ranges::count(filter.operand.Items(), value) > 0;
    case GreaterOrEqual: return AreComparable(value, filter.operand) && CompareValues(value, filter.operand) >= 0;
    case Less: return AreComparable(value, filter.operand) && CompareValues(value, filter.operand) < 0;
    }
    return false;
}

void Order(QuerySnapshot& documents, const DocumentQuery& query) {
    const auto key = [&](const DocumentSnapshot& document) -> const Dynamic& {
        return MemberAt(document.fields, query.orderBy, '.');
    };
    const auto isBehind = [&](const DocumentSnapshot& document, const Dynamic& value, const std::string& id) {
        const auto byValue = CompareValues(key(document), value);
        if (byValue == 0 && document.id == id) return false;
        const bool isGreater = byValue == 0 ? document.id > id : byValue > 0;
        return isGreater == (query.direction == DocumentQuery::Direction::Ascending);
    };
    std::erase_if(documents, [&](const DocumentSnapshot& document) {
        if (key(document).IsNull()) return true;
        return query.startAfter && !isBehind(document, *query.startAfter, query.startAfterId.value_or(document.id));
    });
    std::ranges::sort(
        documents, [&](const DocumentSnapshot& a, const DocumentSnapshot& b) { return isBehind(b, key(a), a.id); });
}

/// A separate copy of a result, to compare the next one with.
Dynamic Contents(const QuerySnapshot& documents) {
    DynamicList contents;
    for (const auto& [id, fields] : documents) contents.push_back(DynamicList{id, fields.Clone()});
    return contents;
}

} // namespace

QuerySnapshot Select(const Tree& documents, const DocumentQuery& query) {
    QuerySnapshot result;
    for (const auto& [id, fields] : documents.Get(query.collection).Entries()) {
        if (std::ranges::all_of(query.filters, [&](const auto& filter) { return Passes(fields, filter); }))
            result.push_back({id, fields});
    }
    if (!query.orderBy.empty()) Order(result, query);
    if (query.limit && result.size() > *query.limit) result.resize(*query.limit);
    return result;
}

Task<QuerySnapshot> DocumentStore::Get(DocumentQuery query) {
    co_await Yield();
    co_return Select(_documents, query);
}

Listener DocumentStore::Listen(DocumentQuery query, std::function<void(const QuerySnapshot&)> callback) {
    return _watchers.Add(query.collection, [this, query, callback, last = Dynamic()](const bool&) mutable {
        const QuerySnapshot result = Select(_documents, query);
        const Dynamic before = std::exchange(last, Contents(result));
        if (before != last) callback(result);
    });
}

Listener DocumentStore::ListenToDocument(
    std::string collection, std::string id, std::function<void(const DocumentSnapshot&)> callback) {
    const std::string path = collection + '/' + id;
    return _watchers.Add(path, [this, path, id, callback, last = Dynamic()](const bool&) mutable {
        const DocumentSnapshot document{id, Tree::IsKey(id) ? _documents.Get(path) : Dynamic()};
        const Dynamic before = std::exchange(last, Contents({document}));
        if (before != last) callback(document);
    });
}

} // namespace Orvak::Sandbox
