/*
 * Checks that MaterialProperties behaves as a plain value: copies are independent in both
 * directions, and equality looks at the present contents, not at how they were set.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor {

namespace {

// A draw list keeps copies of the renderers' values while game code goes on changing them.
TEST(MaterialProperties, ACopyKeepsItsValuesWhicheverSideChangesLater) {
    MaterialProperties original;
    original.SetFloat("_Damage", 0.25F);
    MaterialProperties copy = original;

    original.SetFloat("_Damage", 1);
    original.SetColor("_Glow", {1, 0, 0, 1});
    EXPECT_EQ(copy.GetFloat("_Damage"), 0.25F);
    EXPECT_FALSE(copy.Has("_Glow"));

    // The copy is changed before it is cleared, so both kinds of write are shown not to reach the
    // original.
    copy.SetFloat("_Damage", 0.5F);
    copy.Clear();
    EXPECT_EQ(original.GetFloat("_Damage"), 1);
    EXPECT_EQ(original.GetColor("_Glow"), (Color{1, 0, 0, 1}));
}

TEST(MaterialProperties, EqualValuesAreEqualHoweverTheyCameAbout) {
    MaterialProperties painted;
    painted.SetFloat("_Damage", 1);
    MaterialProperties repainted;
    // The overwritten 0 must leave no trace in the comparison.
    repainted.SetFloat("_Damage", 0);
    repainted.SetFloat("_Damage", 1);
    EXPECT_EQ(painted, repainted);
    EXPECT_EQ(painted, MaterialProperties(painted));

    repainted.SetFloat("_Damage", 0.5F);
    EXPECT_NE(painted, repainted);
    repainted.Clear();
    // A cleared set equals a fresh one, not one that still holds a value.
    EXPECT_NE(painted, repainted);
    EXPECT_EQ(repainted, MaterialProperties());
}

} // namespace

} // namespace Com::Brenmoor
