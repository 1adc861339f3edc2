#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Fields.h"
#include "foundation/containers/DrawableDictionary.h"
#include "foundation/log/ConsoleLog.h"

namespace serializable_dictionary_detail {

// Asset keys are compared by identity: a key whose asset dies must not move to another bucket.
template <class T>
struct KeyHash {
    std::size_t operator()(const T& key) const { return std::hash<T>{}(key); }
};
template <class T>
struct KeyHash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& key) const { return std::hash<const void*>{}(key.Raw()); }
};
template <class T>
struct KeyEqual {
    bool operator()(const T& a, const T& b) const { return a == b; }
};
template <class T>
struct KeyEqual<Engine::Ref<T>> {
    bool operator()(const Engine::Ref<T>& a, const Engine::Ref<T>& b) const { return a.Raw() == b.Raw(); }
};

// Whether the field visitor can write and read a T. Dictionaries of anything else (scene
// placements filled by builders) live in memory only.
template <class T>
struct IsSaved : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                                    std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                                    std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat> ||
                                    std::is_same_v<T, Engine::Color> || std::is_base_of_v<Engine::Serializable, T>> {};
template <class T, class A>
struct IsSaved<std::vector<T, A>> : IsSaved<T> {};
template <class T>
struct IsSaved<Engine::Ref<T>> : std::is_base_of<Engine::DataAsset, T> {};

}  // namespace serializable_dictionary_detail

// A dictionary the field visitor can store: the pairs live in `_dict` while the game runs and go
// out as the parallel arrays `_keys` and `_values` only around a write or a read. Pairs keep the
// order they were added in, so files come out the same every run.
//
// As with any dictionary, `Item` of a missing key throws std::out_of_range and `Add` of a present
// key throws std::invalid_argument; callers that cannot know use ContainsKey or TryGetValue.
template <class TKey, class TValue>
class SerializableDictionaryBase : public DrawableDictionary, public Engine::Serializable {
public:
    using Pair = std::pair<TKey, TValue>;
    using const_iterator = typename std::vector<Pair>::const_iterator;

    SerializableDictionaryBase() { MarkArraysNone(); }
    SerializableDictionaryBase(const SerializableDictionaryBase& other) : _dict(other._dict) { MarkArraysNone(); }
    SerializableDictionaryBase(SerializableDictionaryBase&& other) noexcept : _dict(std::move(other._dict)) {
        MarkArraysNone();
    }
    SerializableDictionaryBase& operator=(const SerializableDictionaryBase& other) {
        _dict = other._dict;
        MarkArraysNone();
        return *this;
    }
    SerializableDictionaryBase& operator=(SerializableDictionaryBase&& other) noexcept {
        _dict = std::move(other._dict);
        MarkArraysNone();
        return *this;
    }
    ~SerializableDictionaryBase() override = default;

    // --- reading
    std::size_t Count() const { return _dict ? _dict->pairs.size() : 0; }
    bool IsReadOnly() const { return false; }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    bool ContainsValue(const TValue& value) const {
        if (!_dict) return false;
        return std::any_of(_dict->pairs.begin(), _dict->pairs.end(), [&](const Pair& p) { return p.second == value; });
    }
    bool Contains(const Pair& pair) const {
        const TValue* found = Find(pair.first);
        return found != nullptr && *found == pair.second;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        if (const TValue* found = Find(key)) {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }
    const TValue& Item(const TKey& key) const {
        if (const TValue* found = Find(key)) return *found;
        throw std::out_of_range("The given key was not present in the dictionary");
    }
    const TValue& operator[](const TKey& key) const { return Item(key); }
    std::vector<TKey> Keys() {
        Made();
        std::vector<TKey> keys;
        keys.reserve(_dict->pairs.size());
        for (const Pair& p : _dict->pairs) keys.push_back(p.first);
        return keys;
    }
    std::vector<TValue> Values() {
        Made();
        std::vector<TValue> values;
        values.reserve(_dict->pairs.size());
        for (const Pair& p : _dict->pairs) values.push_back(p.second);
        return values;
    }
    Pair FirstOrDefault() const { return Count() > 0 ? _dict->pairs.front() : Pair{}; }
    template <class Predicate>
    Pair FirstOrDefault(Predicate predicate) const {
        if (!_dict) return Pair{};
        for (const Pair& p : _dict->pairs)
            if (predicate(p)) return p;
        return Pair{};
    }
    const_iterator begin() const { return _dict ? _dict->pairs.cbegin() : Empty().cbegin(); }
    const_iterator end() const { return _dict ? _dict->pairs.cend() : Empty().cend(); }
    // Copies the pairs into the array from the index on; the array must have the room.
    void CopyTo(std::vector<Pair>& array, std::size_t arrayIndex) const {
        if (!_dict) return;
        if (arrayIndex > array.size() || array.size() - arrayIndex < _dict->pairs.size())
            throw std::invalid_argument("The destination array is too small");
        std::copy(_dict->pairs.begin(), _dict->pairs.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }

    // --- writing
    void Add(const TKey& key, TValue value) {
        Made();
        if (Find(key)) throw std::invalid_argument("An item with the same key has already been added");
        Insert(key, std::move(value));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    // Inserts or replaces.
    void Item(const TKey& key, TValue value) {
        Made();
        auto it = _dict->index.find(key);
        if (it != _dict->index.end())
            _dict->pairs[it->second].second = std::move(value);
        else
            Insert(key, std::move(value));
    }
    bool Remove(const TKey& key) {
        if (!_dict) return false;
        auto it = _dict->index.find(key);
        if (it == _dict->index.end()) return false;
        const std::size_t at = it->second;
        _dict->index.erase(it);
        _dict->pairs.erase(_dict->pairs.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : _dict->index)
            if (i > at) --i;
        return true;
    }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    void Clear() {
        if (!_dict) return;
        _dict->pairs.clear();
        _dict->index.clear();
    }

    // --- saving
    void OnBeforeWrite() override {
        MarkArraysNone();
        if (!_dict || _dict->pairs.empty()) {
            _keys.clear();
            _values.clear();
            return;
        }
        _keys.clear();
        _values.clear();
        _keys.reserve(_dict->pairs.size());
        _values.reserve(_dict->pairs.size());
        for (const Pair& p : _dict->pairs) {
            _keys.push_back(p.first);
            _values.push_back(p.second);
        }
    }

    void OnAfterRead() override {
        if (WasRead(_keys) && WasRead(_values)) {
            if (_dict)
                Clear();
            else
                Made();
            _dict->pairs.reserve(_keys.size());
            if (_values.size() < _keys.size())
                Qev::ConsoleLog::PrintWarning("Saved dictionary has " + std::to_string(_keys.size()) + " keys but " +
                                              std::to_string(_values.size()) +
                                              " values; the keys without one get the default value");
            for (std::size_t i = 0; i < _keys.size(); ++i)
                Item(_keys[i], i < _values.size() ? _values[i] : TValue{});
        }
        MarkArraysNone();
    }

    void VisitFields(Engine::FieldVisitor& v) override {
        if constexpr (serializable_dictionary_detail::IsSaved<TKey>::value &&
                      serializable_dictionary_detail::IsSaved<TValue>::value) {
            v("_keys", _keys);
            v("_values", _values);
            // The arrays only carry the pairs through one write; afterwards they are none again.
            if (v.IsWriting()) MarkArraysNone();
        }
    }

    // Filled only around a write or a read; none (empty) otherwise.
    std::vector<TKey> _keys{};
    std::vector<TValue> _values{};

private:
    struct Store {
        std::vector<Pair> pairs{};
        std::unordered_map<TKey, std::size_t, serializable_dictionary_detail::KeyHash<TKey>,
                           serializable_dictionary_detail::KeyEqual<TKey>>
            index{};
    };

    // "None" is an empty array that still owns room. The reader builds every array it reads
    // afresh, so an array read from a file is either non-empty or owns no room at all: that tells
    // a read "[]" from a key that was not in the file.
    void MarkArraysNone() {
        _keys = std::vector<TKey>();
        _keys.reserve(1);
        _values = std::vector<TValue>();
        _values.reserve(1);
    }
    template <class V>
    static bool WasRead(const std::vector<V>& array) {
        return !array.empty() || array.capacity() == 0;
    }

    void Made() {
        if (!_dict) _dict.emplace();
    }
    const TValue* Find(const TKey& key) const {
        if (!_dict) return nullptr;
        auto it = _dict->index.find(key);
        return it == _dict->index.end() ? nullptr : &_dict->pairs[it->second].second;
    }
    void Insert(const TKey& key, TValue value) {
        _dict->index.emplace(key, _dict->pairs.size());
        _dict->pairs.emplace_back(key, std::move(value));
    }
    static const std::vector<Pair>& Empty() {
        static const std::vector<Pair> empty;
        return empty;
    }

    // The live pairs; none until the first write operation.
    std::optional<Store> _dict{};
};
