#pragma once

#include "core/utils/LogUtils.h"
#include "platform/base/Bytes.h"
#include "platform/base/Geometry.h"
#include "platform/base/Xml.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The program's toolbox: texts under one convention for empty values, small list operations, random choice,
/// number texts and clamps, dates, and the hooks for timers and deferred calls.
///
/// A text is empty when, trimmed, it is nothing or the word "null" in any case: values that came through text
/// fields, XML attributes or server replies as "null" count as missing. Every random member draws from the
/// unseeded source, never from the seeded generator that the arena resets at each level start.
namespace QuibUtils {

// Texts.
bool isEmpty(std::string_view text);
std::string deNull(std::string_view text);
/// Nothing for an empty text, else the text.
std::optional<std::string> reNull(std::string_view text);
/// The text's UTF-8 bytes, with no byte-order mark.
platform::Bytes stringToByteArray(std::string_view text);
/// The runtime's major and minor version from its version text ("SDL 2,26,5" gives "2.26"); a text without the
/// blank after the platform's name is logged and given back as it is.
std::string getRuntimeVersion(std::string_view versionText);
std::string trimSpaces(std::string_view text);
std::string stripSpaces(std::string_view text);
bool startsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);
/// True when any of the items occurs in the text; the empty item occurs in every text.
bool stringContains(std::string_view text, std::span<const std::string_view> items);
bool stringContains(std::string_view text, std::initializer_list<std::string_view> items);
std::string replaceAll(std::string_view text, std::string_view find, std::string_view replace, bool capitals = false);
/// Keeps the digits, or the letters, digits and spaces.
std::string stripChars(std::string_view text, bool numbersOnly = false);
/// The digits of the text read as one decimal integer, wrapped to 32 bits: "-12.5x" gives 125.
int32_t parseInteger(std::string_view text);
/// The digits and points of the text read as a decimal: "x1.25" gives 1.25, "1.2.3" gives NaN.
double parseNumber(std::string_view text);
std::string capitalize(std::string_view text, bool allWords = true);
std::string unCapitalize(std::string_view text);
std::string removeLastCharacter(std::string_view text, int numCharacters = 1);
/// The English word for 0 to 50, otherwise the digits.
std::string getNumberText(int number);
std::string getNumberTextCapitalized(int number);
/// Digits grouped by threes with commas: 1234567 gives "1,234,567".
std::string formatNumber(double number);
std::string dictionaryToString(const std::vector<std::pair<std::string, std::string>>& entries);
/// The address with an "anticache" parameter of the given epoch milliseconds.
std::string preventCaching(std::string_view address, int64_t epochMilliseconds);

// Web pages.
/// Opens an address in the player's browser and says whether it did; start-up hands in the platform's.
void setUrlOpener(std::function<bool(const std::string& url)> opener);
/// Opens a web page, through the analytics link tracker when that is on; an empty address is refused with an
/// error line, and a page that cannot be opened is logged.
void openUrl(std::string_view url, std::string_view name = {}, std::string_view group = {},
             std::string_view target = "_blank");
/// A prepared request: its address, method and form fields.
struct UrlRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> fields;
};
/// Reports the request to the link tracker, then opens it. A browser is handed an address only, so the fields
/// travel in its query; a request of another method than GET cannot be opened that way and is logged.
void openUrlRequest(const UrlRequest& request, std::string_view name = {}, std::string_view group = {},
                    std::string_view target = "_blank");

// Geometry.
double distanceTwoPoints(platform::Vec2 a, platform::Vec2 b);
/// The crossing of the unbounded lines through a and b and through e and f; parallel lines log and give nothing.
std::optional<platform::Vec2> lineIntersectLine(platform::Vec2 a, platform::Vec2 b, platform::Vec2 e, platform::Vec2 f);
/// The point's distance from the line through a and b, rounded down; -1 with an error line when there is no line.
int distanceFromLine(platform::Vec2 a, platform::Vec2 b, platform::Vec2 point);

// Numbers.
/// The value rounded half upward to `decimals` places and written with exactly that many: (1.25, 1) gives "1.3".
std::string roundNumber(double value, int decimals = 0);
/// A clamp that logs when the bounds are crossed; with the default maximum it is a lower bound.
double minMax(double value, double min, double max = 2147483647);
double smallerOf(double a, double b);

// Dates, in the local calendar.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
std::string formatTime(const DateTime& date, bool includeHour = true, bool includeSeconds = true, bool ampm = true);
std::string getDateString(const DateTime& date, int daysSince = 0, bool includeTime = false, bool includeYear = true);

// Random choice from the unseeded source.
/// Replaces the unseeded source, uniform in [0, 1); tests set it, start-up hands in the platform's.
void setUnseededSource(std::function<double()> source);
double random();
/// Uniform in [min, max); a maximum below the minimum logs and gives the minimum.
double getRandomNumber(double min, double max);
int getRandomInt(int min, int max);
bool getRandChance(double numerator, double denominator);
std::string getRandomString(int length = 8, std::string_view characters = "abcdefghijklmnopqrstuvwxyz0123456789");
template <class T>
std::optional<T> pickRandom(const std::vector<T>& list) {
    if (list.empty())
        return std::nullopt;
    if (list.size() == 1)
        return list.front();
    return list[static_cast<std::size_t>(random() * static_cast<double>(list.size()))];
}
/// Removes a random element (its first equal occurrence) and returns it; nothing for an empty list.
template <class T>
std::optional<T> removeRandom(std::vector<T>& list) {
    if (list.empty())
        return std::nullopt;
    const std::size_t at = list.size() == 1 ? 0 : static_cast<std::size_t>(random() * static_cast<double>(list.size()));
    T removed = list[at];
    list.erase(std::find(list.begin(), list.end(), removed));
    return removed;
}
/// An element chosen with a chance in proportion to its weight; elements of weight 0 are never chosen. A weight
/// that cannot be had (the function gives nothing) is logged and counts as 0; a total of 0 gives nothing.
template <class T>
std::optional<T> weightedRandom(const std::vector<T>& list,
                                const std::function<std::optional<double>(const T&)>& weight) {
    if (list.empty())
        return std::nullopt;
    const auto weightOf = [&weight](const T& item) {
        const auto found = weight(item);
        if (!found)
            LogUtils::logError("Couldn't get weight for " + logText::of(item) + " in weightedRandom");
        return found.value_or(0);
    };
    double total = 0;
    for (const T& item : list)
        total += weightOf(item);
    if (total == 0) {
        LogUtils::log("Total weight is 0 in weighted random.");
        return std::nullopt;
    }
    const double r = getRandomNumber(0, total);
    double sum = 0;
    for (const T& item : list) {
        const double own = weightOf(item);
        sum += own;
        if (own > 0 && sum >= r)
            return item;
    }
    LogUtils::logError("could not find a random item by weight", total, r, sum);
    return std::nullopt;
}
/// `weightedRandom` with the weight of an element at the index of its first occurrence in `weightList`.
template <class T>
std::optional<T> weightedRandomList(const std::vector<T>& list, const std::vector<double>& weightList) {
    if (list.size() != weightList.size())
        LogUtils::logError("list is different length from weights in weightedRandomList", list.size(),
                           weightList.size());
    return weightedRandom<T>(list, [&](const T& item) -> std::optional<double> {
        const auto index = static_cast<std::size_t>(std::find(list.begin(), list.end(), item) - list.begin());
        if (index >= weightList.size()) {
            std::string weights;
            for (const double each : weightList)
                weights += (weights.empty() ? "" : ",") + logText::of(each);
            LogUtils::logError("item " + logText::of(item) + " not in weight list " + weights);
            return 0.0;
        }
        return weightList[index];
    });
}
template <class T>
std::vector<T>& randomizeVector(std::vector<T>& list) {
    for (std::size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[static_cast<std::size_t>(random() * static_cast<double>(i))]);
    return list;
}

// Lists.
/// Removes the first equal element and returns it; nothing when absent.
template <class T>
std::optional<T> removeFromVector(const T& element, std::vector<T>& list) {
    auto found = std::find(list.begin(), list.end(), element);
    if (found == list.end())
        return std::nullopt;
    T removed = *found;
    list.erase(found);
    return removed;
}
template <class T>
bool vectorContains(const std::vector<T>& list, std::initializer_list<T> items) {
    return std::any_of(items.begin(), items.end(),
                       [&list](const T& item) { return std::find(list.begin(), list.end(), item) != list.end(); });
}
template <class T>
void addToVector(std::vector<T>& list, const T& element, bool toFront = false) {
    if (std::find(list.begin(), list.end(), element) != list.end())
        return;
    list.insert(toFront ? list.begin() : list.end(), element);
}
template <class T>
std::vector<T> cloneVector(const std::vector<T>& list) {
    return list;
}
/// Empties the list from its end.
template <class T>
void clearVector(std::vector<T>& list) {
    while (!list.empty())
        list.pop_back();
}
template <class T>
std::vector<T> unionVectors(const std::vector<T>& first, const std::vector<T>& second) {
    std::vector<T> result = first;
    for (const T& element : second)
        addToVector(result, element);
    return result;
}

// Server payloads.
/// The document's markup as UTF-8, zlib-compressed and written as Base64: the "data" field of stored items.
std::string compressXml(const platform::Xml& document);
/// The inverse of `compressXml`, lenient about line breaks in the Base64; any failure logs one error and gives
/// nothing.
std::optional<platform::Bytes> decompress(std::string_view text);

// Debug timing.
/// Starts or ends a named time mark against the given epoch milliseconds and returns the line it logged.
std::string logTimeMark(const std::string& name, int64_t epochMilliseconds, bool forceStart = false);

// Debug memory.
/// The process's private memory and the part of it that the heap hands out, in bytes.
struct MemoryReading {
    double privateBytes = 0;
    double heapBytes = 0;
};
/// Nothing where the system does not tell.
std::optional<MemoryReading> readMemory();
/// Logs the memory against the last reading and keeps this one as the last: the change, the message, the private
/// memory, then the heap and the rest of it: "+1.50mb Current memory 12.25mb (10 + 2)". Without a reading it logs
/// "Failed to log memory." and keeps the last. Returns the line.
std::string logMemory(const std::string& message = "Current memory",
                      std::optional<MemoryReading> reading = readMemory());
/// The private memory of the last reading logged, in MiB; 0 before the first.
double lastMemory();

} // namespace QuibUtils
