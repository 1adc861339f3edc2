#pragma once

// Common base of every saved dictionary, so tools can treat them all alike.
class DrawableDictionary {
public:
    virtual ~DrawableDictionary() = default;
};
