#include "config/inivalues.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace tavelorn {
namespace {

QStringList described(const IniValues& values) {
    QStringList lines;
    for (const IniValues::Value& value : values.values())
        lines << value.file + u'|' + value.section + u'|' + value.key + u'=' + value.value;
    return lines;
}

TEST(IniValues, TypedValuesAreWrittenAsTheyAreRead) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    IniValues values;
    values.setInteger("S", "N", -5);
    values.setBool("S", "B", true);
    values.setBool("S", "F", false);
    values.setFloat("S", "HALF", 12.5, "other.INI");
    values.setFloat("S", "WHOLE", 20);
    EXPECT_EQ(described(values),
              (QStringList{"|S|N=-5", "|S|B=1", "|S|F=0", "other.INI|S|HALF=12,5", "|S|WHOLE=20"}));
    QLocale::setDefault(saved);
}

TEST(IniValues, AKeySetAgainKeepsItsPlaceWhateverTheLetterCase) {
    IniValues values;
    values.setString("RTF", "MARGE", "10");
    values.setString("RTF", "Other", "x");
    values.setString("rtf", "marge", "15");
    values.setString("RTF", "MARGE", "16", "STYLES.INI");
    EXPECT_EQ(described(values),
              (QStringList{"|RTF|MARGE=15", "|RTF|Other=x", "STYLES.INI|RTF|MARGE=16"}));
}

TEST(IniValues, WhatChangedSinceIsWhatIsNewOrDifferent) {
    IniValues earlier;
    earlier.setString("S", "same", "1");
    earlier.setString("S", "changed", "1");
    earlier.setString("S", "other file", "1", "a.INI");
    earlier.setString("S", "only before", "1");
    IniValues now;
    now.setString("S", "new", "1");
    now.setString("S", "Same", "1");
    now.setString("S", "changed", "2");
    now.setString("S", "other file", "1", "b.INI");
    EXPECT_EQ(described(now.changedSince(earlier)),
              (QStringList{"|S|new=1", "|S|changed=2", "b.INI|S|other file=1"}));
    EXPECT_TRUE(now.changedSince(now).isEmpty());

    earlier.setAll(now);
    EXPECT_TRUE(now.changedSince(earlier).isEmpty());
    EXPECT_EQ(described(earlier).size(), 6);
}

} // namespace
} // namespace tavelorn
