/*
 * Builds document queries by value: each step copies the query and changes the copy, so one base
 * query can be narrowed in several ways. Filters pile up in the order of the calls, whereas a
 * second order, start or limit replaces the first.
 */
#include "Platform/Cloud/Documents.h"

namespace Orvak::Platform {
namespace {

DocumentQuery Narrowed(DocumentQuery query, DocumentQuery::Filter filter) {
    query.filters.push_back(std::move(filter));
    return query;
}

} // namespace

DocumentQuery DocumentQuery::WhereEqual(std::string field, Dynamic value) const {
    return Narrowed(*this, {std::move(field), Comparison::Equal, std::move(value)});
}

// The candidates become one `Dynamic` list, so that a filter has a single operand whatever its
// comparison.
DocumentQuery DocumentQuery::WhereIn(std::string field, std::vector<Dynamic> values) const {
    return Narrowed(*this, {std::move(field), Comparison::In, Dynamic(std::move(values))});
}

DocumentQuery DocumentQuery::WhereGreaterOrEqual(std::string field, Dynamic value) const {
    return Narrowed(*this, {std::move(field), Comparison::GreaterOrEqual, std::move(value)});
}

DocumentQuery DocumentQuery::WhereLess(std::string field, Dynamic value) const {
    return Narrowed(*this, {std::move(field), Comparison::Less, std::move(value)});
}

DocumentQuery DocumentQuery::OrderBy(std::string field, Direction order) const {
    DocumentQuery query = *this;
    query.orderBy = std::move(field);
    query.direction = order;
    return query;
}

// Both members are set together, so a call without an id also clears an earlier one.
DocumentQuery DocumentQuery::StartAfter(Dynamic value, std::optional<std::string> documentId) const {
    DocumentQuery query = *this;
    query.startAfter = std::move(value);
    query.startAfterId = std::move(documentId);
    return query;
}

DocumentQuery DocumentQuery::Limit(std::size_t count) const {
    DocumentQuery query = *this;
    query.limit = count;
    return query;
}

} // namespace Orvak::Platform
