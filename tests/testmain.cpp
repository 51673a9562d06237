/*
 * Runs all tests inside a HeadlessApplication, so Qt widgets can be created.
 */
#include "app/headlessapplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    tavelorn::HeadlessApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
