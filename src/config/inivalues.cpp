/*
 * Keeps INI values in the order they were first set, with a hash index from file, section and key
 * to their position. Setting the same name twice updates the first entry in place. changedSince
 * and setAll let a saver compute the difference from a baseline and then fold the written values
 * into that baseline.
 */
#include "inivalues.h"

#include <QLocale>

namespace tavelorn {

namespace {

QString indexKey(const IniValues::Value& value) {
    // The file name is compared as given, while section and key are case-folded, so "Main"/"Key"
    // and "MAIN"/"KEY" in one file are the same value.
    return value.file + u'\n' + value.section.toCaseFolded() + u'\n' + value.key.toCaseFolded();
}

} // namespace

void IniValues::set(const Value& value) {
    const QString key = indexKey(value);
    // A repeated name keeps its first position and the section and key spelling first set; only
    // the value text changes.
    if (const auto found = index_.constFind(key); found != index_.cend()) {
        values_[*found].value = value.value;
        return;
    }
    index_.insert(key, values_.size());
    values_.push_back(value);
}

void IniValues::setString(const QString& section, const QString& key, const QString& value,
                          const QString& file) {
    set({file, section, key, value});
}

void IniValues::setInteger(const QString& section, const QString& key, int value,
                           const QString& file) {
    setString(section, key, QString::number(value), file);
}

void IniValues::setBool(const QString& section, const QString& key, bool value,
                        const QString& file) {
    setString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"), file);
}

void IniValues::setFloat(const QString& section, const QString& key, double value,
                         const QString& file) {
    // Uses 15 significant digits: 0.1 gives "0.1", and with a comma as the locale's decimal point
    // it gives "0,1".
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', QLocale().decimalPoint());
    setString(section, key, text, file);
}

IniValues IniValues::changedSince(const IniValues& earlier) const {
    IniValues changed;
    for (const Value& value : values_) {
        const auto before = earlier.index_.constFind(indexKey(value));
        // Compares text only, so a value set again with the same text is left out of the result.
        if (before == earlier.index_.cend() || earlier.values_[*before].value != value.value)
            changed.set(value);
    }
    return changed;
}

void IniValues::setAll(const IniValues& other) {
    for (const Value& value : other.values_)
        set(value);
}

} // namespace tavelorn
