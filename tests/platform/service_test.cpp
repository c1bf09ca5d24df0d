// A missing service stops the program with its name in every build type; scopes nest and
// put back what was installed before them.
#include "platform/service.h"

#include <gtest/gtest.h>

namespace {

struct LanternService {
    int lit = 0;
};

TEST(ServiceTest, ScopesNestAndRestoreThePreviousObject) {
    LanternService outer, inner;
    EXPECT_EQ(Service<LanternService>::tryGet(), nullptr);
    {
        Service<LanternService>::Scope outerScope(outer);
        EXPECT_EQ(&Service<LanternService>::get(), &outer);
        {
            Service<LanternService>::Scope innerScope(inner);
            EXPECT_EQ(&Service<LanternService>::get(), &inner);
        }
        EXPECT_EQ(&Service<LanternService>::get(), &outer);
    }
    EXPECT_EQ(Service<LanternService>::tryGet(), nullptr);
}

TEST(ServiceDeathTest, MissingServiceStopsWithItsName) {
    EXPECT_DEATH(Service<LanternService>::get(),
                 "service .*LanternService.* used before it was installed");
}

} // namespace
