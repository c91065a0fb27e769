/*
 * Keeps one GDI+ matrix handle per object: a constructor creates it or takes it over, the methods
 * hand it to the flat GDI+ calls, and the destructor deletes it. Statuses pass through lastResult,
 * which GetLastStatus reads, since constructors and the methods that answer a value cannot return
 * one. Transforms change the matrix in place, and their order argument decides whether the new
 * step acts on points before or after what the matrix already holds.
 */
#include "gdiplus/shapes/TGPMatrix.h"

#include "gdiplus/core/GPNative.h"

namespace gdip {

TGPMatrix::TGPMatrix() {
    lastResult.Set(gpflat::GdipCreateMatrix(&nativeMatrix));
}

TGPMatrix::TGPMatrix(float m11, float m12, float m21, float m22, float dx, float dy) {
    lastResult.Set(gpflat::GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &nativeMatrix));
}

// dstplg must point to three points; GDI+ derives the fourth corner, top right plus bottom left
// minus top left.
TGPMatrix::TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg) {
    lastResult.Set(gpflat::GdipCreateMatrix3(AsNative(&rect), AsNative(dstplg), &nativeMatrix));
}

TGPMatrix::TGPMatrix(const TGPRect& rect, const TGPPoint* dstplg) {
    lastResult.Set(gpflat::GdipCreateMatrix3I(AsNative(&rect), AsNative(dstplg), &nativeMatrix));
}

TGPMatrix::TGPMatrix(gp::GpMatrix* native, Status status) noexcept : nativeMatrix(native), lastResult(status) {}

TGPMatrix::~TGPMatrix() {
    gpflat::GdipDeleteMatrix(nativeMatrix);
}

std::unique_ptr<TGPMatrix> TGPMatrix::Clone() {
    gp::GpMatrix* clone = nullptr;
    if (Record(gpflat::GdipCloneMatrix(nativeMatrix, &clone)) != gp::Ok) return nullptr;
    // The constructor that adopts a handle is private, out of reach of std::make_unique, hence the
    // plain new. The clone is owned by the new object alone.
    return std::unique_ptr<TGPMatrix>(new TGPMatrix(clone, gp::Ok));
}

Status TGPMatrix::GetElements(Elements& m) {
    return Record(gpflat::GdipGetMatrixElements(nativeMatrix, m.data()));
}

Status TGPMatrix::SetElements(float m11, float m12, float m21, float m22, float dx, float dy) {
    return Record(gpflat::GdipSetMatrixElements(nativeMatrix, m11, m12, m21, m22, dx, dy));
}

float TGPMatrix::OffsetX() {
    Elements m{};
    // Element 4 is dx: for 1, 0, 0, 1, 5, 7 the answer is 5. A real offset of 0 looks the same as
    // a failure; only the status tells them apart.
    return GetElements(m) == gp::Ok ? m[4] : 0.0f;
}

float TGPMatrix::OffsetY() {
    Elements m{};
    return GetElements(m) == gp::Ok ? m[5] : 0.0f;
}

Status TGPMatrix::Reset() {
    return SetElements(1, 0, 0, 1, 0, 0);
}

Status TGPMatrix::Multiply(const TGPMatrix* matrix, MatrixOrder order) {
    return Record(gpflat::GdipMultiplyMatrix(nativeMatrix, matrix ? matrix->NativeMatrix() : nullptr, order));
}

Status TGPMatrix::Translate(float offsetX, float offsetY, MatrixOrder order) {
    return Record(gpflat::GdipTranslateMatrix(nativeMatrix, offsetX, offsetY, order));
}

Status TGPMatrix::Scale(float scaleX, float scaleY, MatrixOrder order) {
    return Record(gpflat::GdipScaleMatrix(nativeMatrix, scaleX, scaleY, order));
}

Status TGPMatrix::Rotate(float angle, MatrixOrder order) {
    return Record(gpflat::GdipRotateMatrix(nativeMatrix, angle, order));
}

// Rotating about a centre is a move of the centre to the origin, the rotation
// and the move back, composed on the side the order names.
Status TGPMatrix::RotateAt(float angle, const TGPPointF& center, MatrixOrder order) {
    // With Prepend the step added last acts first on a point, so the moves are issued in reverse.
    // For centre (10, 20), Prepend issues +10, +20, the rotation, then -10, -20; Append issues
    // -10, -20 first and +10, +20 last.
    const float first = order == gp::MatrixOrderPrepend ? 1.0f : -1.0f;
    Status status = Translate(first * center.X, first * center.Y, order);
    // Steps already applied are not undone, so a failure here or below leaves the matrix partly
    // changed.
    if (status != gp::Ok) return status;
    status = Rotate(angle, order);
    if (status != gp::Ok) return status;
    return Translate(-first * center.X, -first * center.Y, order);
}

Status TGPMatrix::Shear(float shearX, float shearY, MatrixOrder order) {
    return Record(gpflat::GdipShearMatrix(nativeMatrix, shearX, shearY, order));
}

Status TGPMatrix::Invert() {
    // A matrix with no inverse makes GDI+ report an error; IsInvertible can be asked beforehand.
    return Record(gpflat::GdipInvertMatrix(nativeMatrix));
}

Status TGPMatrix::TransformPoints(TGPPointF* pts, int count) {
    return Record(gpflat::GdipTransformMatrixPoints(nativeMatrix, AsNative(pts), count));
}

Status TGPMatrix::TransformPoints(TGPPoint* pts, int count) {
    return Record(gpflat::GdipTransformMatrixPointsI(nativeMatrix, AsNative(pts), count));
}

// Vectors ignore dx and dy: under a pure move by (10, 0) the point (1, 2) becomes (11, 2), while
// the vector (1, 2) stays.
Status TGPMatrix::TransformVectors(TGPPointF* pts, int count) {
    return Record(gpflat::GdipVectorTransformMatrixPoints(nativeMatrix, AsNative(pts), count));
}

Status TGPMatrix::TransformVectors(TGPPoint* pts, int count) {
    return Record(gpflat::GdipVectorTransformMatrixPointsI(nativeMatrix, AsNative(pts), count));
}

bool TGPMatrix::IsInvertible() {
    BOOL result = FALSE;
    Record(gpflat::GdipIsMatrixInvertible(nativeMatrix, &result));
    return result != FALSE;
}

bool TGPMatrix::IsIdentity() {
    BOOL result = FALSE;
    Record(gpflat::GdipIsMatrixIdentity(nativeMatrix, &result));
    return result != FALSE;
}

} // namespace gdip
