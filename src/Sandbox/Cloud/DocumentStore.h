#pragma once

#include "Platform/Cloud/Documents.h"
#include "Sandbox/Cloud/Watchers.h"

namespace Orvak::Sandbox {

/// The documents of the tree that the query asks for, in its order.
Platform::QuerySnapshot Select(const Tree& documents, const Platform::DocumentQuery& query);

class DocumentStore final : public Platform::IDocumentStore {
public:
    explicit DocumentStore(Tree& documents) : _documents(documents), _watchers(documents) {}

    Task<Platform::QuerySnapshot> Get(Platform::DocumentQuery query) override;
    Platform::Listener Listen(
        Platform::DocumentQuery query, std::function<void(const Platform::QuerySnapshot&)> callback) override;
    Platform::Listener ListenToDocument(std::string collection, std::string id,
        std::function<void(const Platform::DocumentSnapshot&)> callback) override;

private:
    Tree& _documents;
    Watchers _watchers;
};

} // namespace Orvak::Sandbox
