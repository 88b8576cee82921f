#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Secrets such as the game server's session key. They live in this process's memory only and are never written
/// anywhere, so they are gone after a restart; the saved login record therefore holds no key, and the player signs
/// in again. Memory is wiped when a secret is replaced or removed, and when the store goes.
class ProtectedStore {
public:
    ProtectedStore() = default;
    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;
    ~ProtectedStore();

    void set(const std::string& key, std::string_view secret);
    std::optional<std::string> get(const std::string& key) const;
    void remove(const std::string& key);
    void clear();

private:
    std::map<std::string, std::string> _secrets;
};

} // namespace platform
