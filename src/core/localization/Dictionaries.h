#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

/// A dictionary maps a key to a text, or to variants of which each lookup shows one.
using DictionaryEntry = std::variant<std::string, std::vector<std::string>>;
using Dictionary = std::map<std::string, DictionaryEntry, std::less<>>;

Dictionary dictionaryEnglish();
Dictionary dictionaryFrench();
