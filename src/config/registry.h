#pragma once

#include <QString>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tavelorn {

/// Named components of one kind (lists, switches, styles…), in their order of declaration,
/// so that the configuration finds what to store by the names and their prefixes.
template <typename T> class Registry {
public:
    struct Entry {
        QString name;
        T value;
    };

    Registry() = default;
    Registry(std::initializer_list<Entry> entries)
        : entries_(entries) {}

    void add(const QString& name, T value) { entries_.push_back({name, std::move(value)}); }

    /// The component of that exact name; it must exist.
    T& operator[](const QString& name) { return *checked(find(name), name); }
    const T& operator[](const QString& name) const { return *checked(find(name), name); }

    T* find(const QString& name) {
        for (Entry& entry : entries_) {
            if (entry.name == name)
                return &entry.value;
        }
        return nullptr;
    }
    const T* find(const QString& name) const { return const_cast<Registry*>(this)->find(name); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

private:
    template <typename P> static P checked(P found, const QString& name) {
        if (!found)
            throw std::out_of_range("no component named " + name.toStdString());
        return found;
    }

    std::vector<Entry> entries_;
};

} // namespace tavelorn
