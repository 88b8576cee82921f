/*
 * Passes the routing's questions about saved progress on to the shared `GameCookie` and keeps no
 * state of its own, so answers follow the store as it is at the call.
 */
#include "screens/GameCookieProgress.h"

#include "core/cookies/GameCookie.h"

const Character& GameCookieProgress::currentCharacter() {
    return GameCookie::i().currentCharacter();
}

std::optional<int> GameCookieProgress::currentWorld(const Character& character) {
    return GameCookie::i().getCurrentWorldId(character);
}

void GameCookieProgress::setCurrentWorld(const Character& character, int world) {
    // The store takes the world before the character, the reverse of this interface.
    GameCookie::i().setCurrentWorldId(world, character);
}

std::optional<int> GameCookieProgress::mapPosition(int world, const Character& character) {
    return GameCookie::i().getCurrentPipIndex(world, character);
}

bool GameCookieProgress::introPlayed(const Character& character) {
    return GameCookie::i().getPlayedIntro(character);
}

void GameCookieProgress::resetFailureMessages() {
    // The counter is static, so the refill applies to the whole process.
    CookieManager::failureMessagesLeft = CookieManager::FAILURE_MESSAGES;
}
