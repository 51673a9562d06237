// Each case of a parameterised test carries a name made from the case, so that a failure says
// which case failed: gtest's default is the case's index, which ctest then lists by its bytes.
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace tavelorn {
namespace {

TEST(TestNames, EveryParameterisedCaseIsNamedAfterItsCase) {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!test.value_param())
                continue;
            const std::string name = test.name();
            const std::string caseName = name.substr(name.rfind('/') + 1);
            EXPECT_FALSE(std::all_of(caseName.begin(), caseName.end(),
                                     [](unsigned char c) { return std::isdigit(c); }))
                << suite.name() << '.' << name << " is named by its index";
        }
    }
}

} // namespace
} // namespace tavelorn
