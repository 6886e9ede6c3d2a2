#include "graphics/renderer/TransformMatrix.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Aggplus::CTransformMatrix;
constexpr int kPrepend = CTransformMatrix::kPrepend;
constexpr int kAppend = CTransformMatrix::kAppend;

struct PointCase
{
    double x, y, expectedX, expectedY;
};

struct MatrixCase
{
    std::string name;
    std::function<void(CTransformMatrix&)> build;
    double expected[6];
    std::vector<PointCase> points;
};

TEST(TransformMatrix, CompositionEdgeCases)
{
    const CTransformMatrix rotation90(0, 1, -1, 0, 0, 0);
    const CTransformMatrix shiftX(1, 0, 0, 1, 10, 0);
    const MatrixCase cases[] = {
        {"identity", [](CTransformMatrix&) {}, {1, 0, 0, 1, 0, 0}, {{3, 4, 3, 4}}},
        {"rotate 90 append",
         [](CTransformMatrix& m) { m.Rotate(90, kAppend); },
         {0, 1, -1, 0, 0, 0},
         {{1, 0, 0, 1}}},
        {"rotate 90 about (5, 10)",
         [](CTransformMatrix& m) { m.RotateAt(90, 5, 10, kAppend); },
         {0, 1, -1, 0, 15, 5},
         {{5, 10, 5, 10}, {6, 10, 5, 11}}},
        {"translate prepend then scale append",
         [](CTransformMatrix& m) {
             m.Translate(10, 0, kPrepend);
             m.Scale(2, 3, kAppend);
         },
         {2, 0, 0, 3, 20, 0},
         {{1, 1, 22, 3}}},
        {"translation then scale prepend",
         [](CTransformMatrix& m) {
             m.Translate(10, 0, kAppend);
             m.Scale(2, 3, kPrepend);
         },
         {2, 0, 0, 3, 10, 0},
         {{1, 1, 12, 3}}},
        {"modify left multiply",
         [&](CTransformMatrix& m) {
             m = rotation90;
             m.Modify(shiftX, CTransformMatrix::kModifyLeftMultiply);
         },
         {0, 1, -1, 0, 0, 10},
         {}},
        {"modify right multiply",
         [&](CTransformMatrix& m) {
             m = rotation90;
             m.Modify(shiftX, CTransformMatrix::kModifyRightMultiply);
         },
         {0, 1, -1, 0, 10, 0},
         {}},
        {"modify mode 0 copies",
         [&](CTransformMatrix& m) {
             m = rotation90;
             m.Modify(shiftX, 0);
         },
         {1, 0, 0, 1, 10, 0},
         {}},
        {"modify mode 4 copies",
         [&](CTransformMatrix& m) {
             m = rotation90;
             m.Modify(shiftX, 4);
         },
         {1, 0, 0, 1, 10, 0},
         {}},
        {"modify mode 1 resets",
         [&](CTransformMatrix& m) {
             m = rotation90;
             m.Modify(shiftX, CTransformMatrix::kModifyIdentity);
         },
         {1, 0, 0, 1, 0, 0},
         {}},
        {"multiply prepend acts first",
         [&](CTransformMatrix& m) {
             m = rotation90;
             m.Multiply(shiftX, kPrepend);
         },
         {0, 1, -1, 0, 0, 10},
         {{0, 0, 0, 10}}},
        {"reset",
         [&](CTransformMatrix& m) {
             m = rotation90;
             m.Reset();
         },
         {1, 0, 0, 1, 0, 0},
         {}},
    };
    for (const auto& c : cases) {
        CTransformMatrix matrix;
        c.build(matrix);
        double values[6];
        EXPECT_EQ(matrix.GetValues(values), 0);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(values[i], c.expected[i], 1e-12) << c.name << " value " << i;
        for (const auto& p : c.points) {
            double x = p.x, y = p.y;
            matrix.TransformPoint(x, y);
            EXPECT_NEAR(x, p.expectedX, 1e-12) << c.name;
            EXPECT_NEAR(y, p.expectedY, 1e-12) << c.name;
        }
    }
}

TEST(TransformMatrix, Rotation)
{
    CTransformMatrix matrix;
    EXPECT_NEAR(matrix.GetRotation(), 0.0, 1e-12);
    matrix.Rotate(30, kAppend);
    EXPECT_NEAR(matrix.GetRotation(), 30.0, 1e-12);
    // A translation does not change the angle; a prepended one neither.
    matrix.Translate(7, -3, kPrepend);
    EXPECT_NEAR(matrix.GetRotation(), 30.0, 1e-12);
}

} // namespace
