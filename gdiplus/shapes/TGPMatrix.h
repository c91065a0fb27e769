// A GDI+ affine matrix: six elements m11, m12, m21, m22, dx, dy.
#pragma once

#include "gdiplus/core/GdiplusApi.h"
#include "gdiplus/core/TGPLastStatus.h"
#include "gdiplus/core/TGdiplusBase.h"
#include "gdiplus/values/GPValues.h"

#include <array>
#include <memory>

namespace gdip {

class TGPMatrix : public TGdiplusBase {
public:
    using Elements = std::array<float, 6>;

    // The identity.
    TGPMatrix();
    TGPMatrix(float m11, float m12, float m21, float m22, float dx, float dy);
    // Maps rect onto the parallelogram of three points (top left, top right,
    // bottom left).
    TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg);
    TGPMatrix(const TGPRect& rect, const TGPPoint* dstplg);
    ~TGPMatrix() override;

    // nullptr when GDI+ cannot clone.
    std::unique_ptr<TGPMatrix> Clone();
    Status GetElements(Elements& m);
    Status SetElements(float m11, float m12, float m21, float m22, float dx, float dy);
    // 0 when the elements cannot be read.
    float OffsetX();
    float OffsetY();
    Status Reset();
    Status Multiply(const TGPMatrix* matrix, MatrixOrder order = gp::MatrixOrderPrepend);
    Status Translate(float offsetX, float offsetY, MatrixOrder order = gp::MatrixOrderPrepend);
    Status Scale(float scaleX, float scaleY, MatrixOrder order = gp::MatrixOrderPrepend);
    Status Rotate(float angle, MatrixOrder order = gp::MatrixOrderPrepend);
    Status RotateAt(float angle, const TGPPointF& center, MatrixOrder order = gp::MatrixOrderPrepend);
    Status Shear(float shearX, float shearY, MatrixOrder order = gp::MatrixOrderPrepend);
    Status Invert();
    Status TransformPoints(TGPPointF* pts, int count = 1);
    Status TransformPoints(TGPPoint* pts, int count = 1);
    Status TransformVectors(TGPPointF* pts, int count = 1);
    Status TransformVectors(TGPPoint* pts, int count = 1);
    bool IsInvertible();
    bool IsIdentity();

    Status GetLastStatus() noexcept { return lastResult.Take(); }
    gp::GpMatrix* NativeMatrix() const noexcept { return nativeMatrix; }

private:
    TGPMatrix(gp::GpMatrix* native, Status status) noexcept;
    Status Record(Status status) noexcept { return lastResult.Record(status); }

    gp::GpMatrix* nativeMatrix = nullptr;
    TGPLastStatus lastResult;
};

} // namespace gdip
