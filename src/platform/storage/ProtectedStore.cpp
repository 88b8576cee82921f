#include "platform/storage/ProtectedStore.h"

#include <openssl/crypto.h>

namespace platform {

namespace {

// A plain fill may be optimised away on memory that is about to be freed; this one may not.
void wipe(std::string& secret) {
    if (!secret.empty())
        OPENSSL_cleanse(secret.data(), secret.size());
}

} // namespace

ProtectedStore::~ProtectedStore() {
    clear();
}

void ProtectedStore::set(const std::string& key, std::string_view secret) {
    auto& slot = _secrets[key];
    wipe(slot);
    slot.assign(secret);
}

std::optional<std::string> ProtectedStore::get(const std::string& key) const {
    const auto found = _secrets.find(key);
    return found == _secrets.end() ? std::nullopt : std::optional(found->second);
}

void ProtectedStore::remove(const std::string& key) {
    const auto found = _secrets.find(key);
    if (found == _secrets.end())
        return;
    wipe(found->second);
    _secrets.erase(found);
}

void ProtectedStore::clear() {
    for (auto& [key, secret] : _secrets)
        wipe(secret);
    _secrets.clear();
}

} // namespace platform
