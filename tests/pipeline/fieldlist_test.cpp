/*
 * Tests how FieldList splits one argument into "NAME=value" entries and how it looks up the value
 * for a name.
 */
#include "pipeline/fieldlist.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace tavelorn {
namespace {

TEST(FieldList, SplitsTheArgumentAtEverySemicolon) {
    // Quotes let a value hold ';'. A doubled quote inside stands for one quote, text after a
    // closing quote starts its own entry, and an unclosed quote takes the rest. Spaces are kept,
    // and an empty argument gives no entry while ";" gives two.
    const std::pair<const char*, QStringList> cases[] = {
        {"NOM=DUPONT;PRENOM=Jean Pierre;DDN=01/02/1960",
         {"NOM=DUPONT", "PRENOM=Jean Pierre", "DDN=01/02/1960"}},
        {"A=1;B=2;", {"A=1", "B=2", ""}},
        {"NOM=A=B", {"NOM=A=B"}},
        {"", {}},
        {";", {"", ""}},
        {"A;;B", {"A", "", "B"}},
        {"\"ADRESSE=1; rue \"\"Haute\"\"\";VILLE=Paris",
         {"ADRESSE=1; rue \"Haute\"", "VILLE=Paris"}},
        {"\"A=1\"rest;B", {"A=1", "rest", "B"}},
        {"\"unclosed;A=1", {"unclosed;A=1"}},
        {"  NOM = X ", {"  NOM = X "}},
    };
    for (const auto& [argument, entries] : cases) {
        SCOPED_TRACE(argument);
        EXPECT_EQ(FieldList::splitArgument(argument), entries);
    }
}

TEST(FieldList, LooksUpTheFirstEntryOfANameInAnyCase) {
    FieldList fields;
    // The first entry for a name wins, whatever its case, and the value is everything after the
    // first '='. An entry without '=' has an empty name and an empty value.
    fields.assign({"NOM=X", "nom=Y", "PRENOM=Jean=Paul", "no equals", "=empty name"});
    EXPECT_EQ(fields.value("NOM"), "X");
    EXPECT_EQ(fields.value("Nom"), "X");
    EXPECT_EQ(fields.value("PRENOM"), "Jean=Paul");
    EXPECT_EQ(fields.value("AGE"), "");
    EXPECT_EQ(fields.name(3), "");
    EXPECT_EQ(fields.value(3), "");
    fields.setValue(0, "Z");
    EXPECT_EQ(fields.entries().first(), "NOM=Z");
}

} // namespace
} // namespace tavelorn
