#pragma once

#include <cstdint>

/// An object with an integer identity that the level files and the terrain editor renumber.
class HasIdentifier {
public:
    virtual ~HasIdentifier() = default;
    virtual int32_t id() const = 0;
    virtual void setId(int32_t id) = 0;
};
