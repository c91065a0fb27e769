/*
 * Declares a small family of classes through the class macros and asks their descriptors for
 * names, ancestry and new instances. Descriptors are compared by address, so the tests rely on one
 * descriptor per class. Corners() gives 0, -1 and 4 along the chain from Shape to Square, which
 * shows which class a descriptor really created.
 */
#include "classlib/core/ClassInfo.h"

#include <gtest/gtest.h>

namespace {

class Shape {
    CL_ROOT_CLASS(Shape)
    virtual ~Shape() = default;
    virtual int Corners() const { return 0; }
};

class Polygon : public Shape {
    CL_CLASS(Polygon, Shape)
    int Corners() const override { return -1; }
};

class Square : public Polygon {
    CL_CLASS(Square, Polygon)
    int Corners() const override { return 4; }
};

// Needs an argument, so no descriptor can create it.
class Labelled : public Shape {
    CL_CLASS(Labelled, Shape)
    explicit Labelled(int) {}
};

// A second root with a default constructor: it can be created, but never as a Shape.
class Unrelated {
    CL_ROOT_CLASS(Unrelated)
    virtual ~Unrelated() = default;
};

} // namespace

TEST(ClassInfo, DescribesNameAndAncestry) {
    const cl::ClassInfo& square = Square::StaticClassInfo();
    EXPECT_EQ(square.Name(), u"Square");
    EXPECT_EQ(square.Parent(), &Polygon::StaticClassInfo());
    EXPECT_EQ(Shape::StaticClassInfo().Parent(), nullptr);
    // A class counts as its own descendant, and the relation runs only upwards.
    EXPECT_TRUE(square.InheritsFrom(square));
    EXPECT_TRUE(square.InheritsFrom(Shape::StaticClassInfo()));
    EXPECT_FALSE(Shape::StaticClassInfo().InheritsFrom(square));
    EXPECT_FALSE(square.InheritsFrom(Labelled::StaticClassInfo()));
    EXPECT_FALSE(square.InheritsFrom(Unrelated::StaticClassInfo()));
}

TEST(ClassInfo, InstancesAnswerTheirDynamicClass) {
    Square square;
    // Asked through the base, so the answer must come from the object and not from the reference's
    // type.
    const Shape& shape = square;
    EXPECT_EQ(&shape.ClassType(), &Square::StaticClassInfo());
    EXPECT_EQ(shape.ClassName(), u"Square");
}

TEST(ClassInfo, CreatesInstancesThroughTheDescriptor) {
    // A registry keeps descriptors and creates the class it was handed.
    const cl::ClassInfo* registry[] = {&Shape::StaticClassInfo(), &Polygon::StaticClassInfo(),
                                       &Square::StaticClassInfo()};
    const int corners[] = {0, -1, 4};
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<Shape> made = registry[i]->Create<Shape>();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Corners(), corners[i]);
        EXPECT_EQ(&made->ClassType(), registry[i]);
    }
}

TEST(ClassInfo, RefusesWhatItCannotCreate) {
    EXPECT_FALSE(Labelled::StaticClassInfo().CanCreate());
    EXPECT_THROW(Labelled::StaticClassInfo().Create<Shape>(), cl::EAssertionFailed);
    // Refused because of the type asked for: Shape is no ancestor of this class.
    EXPECT_THROW(Unrelated::StaticClassInfo().Create<Shape>(), cl::EAssertionFailed);
}
