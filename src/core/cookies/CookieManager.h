#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Singletons.h"
#include "platform/storage/KeyValueStore.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

/// Base of the game's save stores: progress, settings, graphics options and the log. Each store class has one
/// object for the run, reached through its `i()` and made on first use, over one named key-value store in the
/// save folder. Every write is on disk before it returns.
///
/// A store that cannot be opened still works, in memory: reads give defaults and writes succeed for the run. Such
/// failures, and writes that do not reach the disk, tell the player with a notice; only the first few of the run
/// do, so a broken disk does not bury the screen in notices. The log store writes a line for every line logged,
/// so a failure while a failure is being reported is not reported again.
///
/// The objects belong to `platform::Singletons`: `destroyAll` closes the files, and the next `i()` opens them anew
/// as a new run would.
class CookieManager : public platform::EventDispatcher {
public:
    static constexpr int FAILURE_MESSAGES = 3;
    /// How many more store failures may still show a notice and an error line.
    static int failureMessagesLeft;

    /// The player's data folder; the app sets it before the first store is used. With none, stores work in memory.
    static void setFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();

    /// The one object of the store class, opened on first use.
    template <class Store>
    static Store& getInstance();

    /// The store's name, which is also its file's.
    virtual std::string cookieName() const = 0;
    /// True when the store did not exist before this run.
    bool createdThisSession() const { return _createdThisSession; }
    /// Removes every key, "creationDate" too. The object stays in use.
    void deleteCookie();
    /// The stored values as they are, for tools and checks; the store classes' own reads give the defaults.
    const platform::KeyValueStore& values() const { return *_store; }

protected:
    /// How hard the store's writes wait for the disk.
    virtual platform::Durability durability() const { return platform::Durability::Full; }

    void saveString(const std::string& key, std::string_view value) { saved(_store->setString(key, value)); }
    void saveNumber(const std::string& key, double value) { saved(_store->setNumber(key, value)); }
    void saveInt(const std::string& key, std::int64_t value) { saved(_store->setInt(key, value)); }
    void saveBool(const std::string& key, bool value) { saved(_store->setBool(key, value)); }
    void saveList(const std::string& key, platform::StoredList value) { saved(_store->setList(key, std::move(value))); }
    void saveXml(const std::string& key, std::string_view markup) { saved(_store->setXml(key, markup)); }
    void saveNull(const std::string& key) { saved(_store->setNull(key)); }
    /// Puts `text` in front of a stored text, writing only the new piece.
    void prependText(const std::string& key, std::string_view text) { saved(_store->prependText(key, text)); }

    void setUp() override;

private:
    /// Reports the opening and stamps a new store's creation date, once the object can be found by `i()`: both
    /// may log, and a log line reaches the log store.
    void opened();
    void saved(bool wroteToDisk);
    /// Counts a failure and, while the run has notices left, shows the notice and logs the line.
    static void reportFailure(const std::string& notice, const std::string& line);
    static std::map<std::type_index, std::shared_ptr<CookieManager>>& instances();

    std::unique_ptr<platform::KeyValueStore> _store;
    bool _createdThisSession = false;
};

template <class Store>
Store& CookieManager::getInstance() {
    auto& registry = instances();
    const std::type_index type(typeid(Store));
    if (auto found = registry.find(type); found != registry.end())
        return static_cast<Store&>(*found->second);
    auto store = platform::create<Store>();
    registry[type] = store;
    platform::Singletons::adopt(store, [type] { instances().erase(type); });
    static_cast<CookieManager&>(*store).opened();
    return *store;
}
