/*
 * Backs each save store with a key-value store on disk and routes its failures to the player.
 * setUp creates the store, opened then reports how that went, and later writes hand their result
 * to saved. Failures from both end in reportFailure, whose notice budget and reporting flag are
 * shared by the stores.
 */
#include "core/cookies/CookieManager.h"

#include "core/utils/LogUtils.h"
#include "core/utils/Notices.h"

#include <ctime>

namespace {

// Read when a store is set up, so a later change affects only stores opened after it.
std::filesystem::path saveFolder;
/// Set while a failure is being reported: the report logs, and the log store may fail in turn.
bool reporting = false;

constexpr const char* CREATION_DATE = "creationDate";

/// The local date and time in the runtime's usual form, as "Tue Dec 29 02:58:37 GMT+0000 2026".
std::string localDateText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%a %b %d %H:%M:%S GMT%z %Y", &local);
    return std::string(text, length);
}

} // namespace

int CookieManager::failureMessagesLeft = CookieManager::FAILURE_MESSAGES;

void CookieManager::setFolder(std::filesystem::path folder) {
    saveFolder = std::move(folder);
}

const std::filesystem::path& CookieManager::folder() {
    return saveFolder;
}

std::map<std::type_index, std::shared_ptr<CookieManager>>& CookieManager::instances() {
    static std::map<std::type_index, std::shared_ptr<CookieManager>> registry;
    return registry;
}

void CookieManager::setUp() {
    EventDispatcher::setUp();
    // The name and durability come from virtual methods, so this cannot move into the base
    // constructor, where the derived overrides would not yet be reached.
    _store = std::make_unique<platform::KeyValueStore>(saveFolder, cookieName(), durability());
}

void CookieManager::opened() {
    using Opening = platform::KeyValueStore::Opening;
    switch (_store->opening()) {
    case Opening::InMemory:
        reportFailure("Couldn't create save file - are your cookies disabled?",
                      "Creating the local store " + cookieName() +
                          " on the hard drive failed - are cookies disabled? " + _store->openingProblem());
        break;
    case Opening::ReplacedDamaged:
        LogUtils::logError("A damaged save file was replaced", _store->openingProblem());
        break;
    case Opening::Opened:
    case Opening::Created: break;
    }
    // The date doubles as the mark of an existing store: once deleteCookie has removed it, the
    // next opening counts as new.
    if (!_store->has(CREATION_DATE)) {
        _createdThisSession = true;
        saveString(CREATION_DATE, localDateText());
    }
}

void CookieManager::deleteCookie() {
    saved(_store->clear());
}

void CookieManager::saved(bool wroteToDisk) {
    // A store kept in memory has said so once, at opening; its writes are meant to stay in memory.
    if (wroteToDisk || _store->opening() == platform::KeyValueStore::Opening::InMemory)
        return;
    reportFailure("Failed to save to harddrive - are your cookies disabled?",
                  "Saving the local store " + cookieName() + " to the hard drive failed - are cookies disabled? " +
                      _store->writeProblem());
}

void CookieManager::reportFailure(const std::string& notice, const std::string& line) {
    if (reporting)
        return;
    // Tested before counting down, so with 3 left the third failure still shows and the fourth
    // does not.
    const bool show = failureMessagesLeft > 0;
    --failureMessagesLeft;
    if (!show)
        return;
    // The destructor clears the flag even if showing or logging throws; otherwise later failures
    // would stay silent for the rest of the run.
    struct Reporting {
        Reporting() { reporting = true; }
        ~Reporting() { reporting = false; }
    } during;
    Notices::show(notice);
    LogUtils::logError(line);
}
