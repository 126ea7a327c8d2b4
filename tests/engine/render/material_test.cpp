/*
 * Checks that a copied material keeps its name but has its own properties, and that an integer not
 * set reads as 0, which HasProperty tells apart from a stored 0.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"

using namespace engine;

namespace {

TEST(MaterialTest, ACopyIsANewMaterial) {
  Material shared("UI/Default");
  shared.SetInt("_StencilComp", static_cast<int>(CompareFunction::Equal));

  Material own = shared;
  own.SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
  own.SetInt("_Stencil", 1);

  // The literals pin Equal to 3 and NotEqual to 6.
  EXPECT_EQ(shared.GetInt("_StencilComp"), 3);
  EXPECT_FALSE(shared.HasProperty("_Stencil"));
  EXPECT_EQ(own.GetInt("_StencilComp"), 6);
  EXPECT_EQ(own.GetInt("_Stencil"), 1);
  EXPECT_EQ(own.name(), "UI/Default");
  EXPECT_NE(own, shared);
}

TEST(MaterialTest, UnsetPropertiesReadAsZero) {
  Material material;
  EXPECT_EQ(material.GetInt("_StencilComp"), 0);
  EXPECT_FALSE(material.HasProperty("_StencilComp"));
  material.SetInt("_StencilComp", 0);
  EXPECT_TRUE(material.HasProperty("_StencilComp"));
}

}  // namespace
