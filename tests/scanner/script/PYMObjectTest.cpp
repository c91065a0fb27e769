/*
 * Checks the ground rules of the kit's object model: who frees the items of a list, when a copy is
 * deep, and how objects are saved and loaded. Lists either own their items or only refer to them,
 * and copying follows that choice. Tokens keep positions of their own. Saved data starts with a
 * signature and version record, and a list creates its items again through the class registry, so
 * a class must be registered there before it can be loaded.
 */
#include "classlib/io/MemoryStream.h"
#include "scanner/kit/PYMStreams.h"
#include "scanner/kit/PYMToken.h"
#include "scanner/kit/TPYMObjectClassList.h"
#include "scanner/kit/TPYMObjectList.h"
#include "tests/scanner/script/ScannerTestSupport.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace scan;

namespace {

using scanner_test::At;

// Counts its destructions, to show what a list frees.
class CountedObject : public TPYMObject {
    CL_CLASS(CountedObject, TPYMObject)
public:
    CountedObject() = default;
    // The counter belongs to the caller and must outlive the object. Without one, destruction is
    // not counted.
    explicit CountedObject(int* destroyed) : destroyed_(destroyed) {}
    ~CountedObject() override {
        if (destroyed_) ++*destroyed_;
    }

private:
    int* destroyed_ = nullptr;
};

std::unique_ptr<TPYMTextPos> Pos(int abs, int line, int col) {
    return TPYMTextPos::CreateAbsPosLineCol(abs, line, col, u"f.txt");
}

TEST(PYMObject, RemoveAllRemovesEveryEntryAndFreesOnce) {
    int destroyed = 0;
    TPYMObjectList list(true);
    // The list takes ownership of this raw pointer although it is entered twice, so it has to free
    // the object once and not once per entry. The counter is declared before the list and
    // therefore still exists when the list frees the remaining object.
    auto* twice = new CountedObject(&destroyed);
    list.Add(twice);
    list.Add(std::make_unique<CountedObject>(&destroyed));
    list.Add(twice);
    list.RemoveAll(twice);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(list.OwnsObjects());
}

// RemoveAll switches the owning flag off while it removes and puts it back on
// every way out. No way out is an exception: the index it deletes at is always
// in range, erasing a pointer does not throw, and freeing a kit object cannot
// raise, since the base's destructor does not and every override must follow it.
static_assert(std::is_nothrow_destructible_v<TPYMObject>);
// Making either destructor able to throw stops the build here.
static_assert(std::is_nothrow_destructible_v<TPYMObjectList>);

TEST(PYMObject, OwningCopyOfTokensIsDeep) {
    TPYMObjectList source(true);
    source.Add(std::make_unique<TPYMTokenIdentifier>(*Pos(1, 1, 1), *Pos(4, 1, 4), "abc"));
    source.Add(std::make_unique<TPYMTokenInteger>(*Pos(5, 1, 5), *Pos(6, 1, 6), "7", 7));
    auto copy = CloneOf(source);
    ASSERT_EQ(copy->Count(), 2);
    auto* copied = static_cast<TPYMToken*>(copy->Items(0));
    // An owning list must copy the items themselves; with shared pointers both lists would free
    // them. The changes below show that text and positions are separate as well.
    EXPECT_NE(copied, source.Items(0));
    EXPECT_EQ(scanner_test::Describe(*copied), "Identifier:abc");
    EXPECT_EQ(At(copied->PosFin()), "1:4");
    // The copy keeps each item's real class, otherwise this cast would be invalid.
    EXPECT_EQ(static_cast<TPYMTokenInteger*>(copy->Items(1))->Value(), 7);
    copied->SetText("changed");
    copied->SetPosBeg(*Pos(9, 2, 3));
    EXPECT_EQ(static_cast<TPYMToken*>(source.Items(0))->Text(), "abc");
    EXPECT_EQ(At(static_cast<TPYMToken*>(source.Items(0))->PosBeg()), "1:1");
}

TEST(PYMObject, NonOwningCopySharesItems) {
    TPYMObjectList owner(true);
    owner.Add(std::make_unique<TPYMTextPos>());
    TPYMObjectList view(false);
    view.Add(owner.Items(0));
    auto copy = CloneOf(view);
    EXPECT_FALSE(copy->OwnsObjects());
    // The copy of a non-owning list holds the same pointers, so only owner frees the item and it
    // must outlive both other lists.
    EXPECT_EQ(copy->Items(0), owner.Items(0));
}

TEST(PYMObject, CopyFromAnotherClassIsAnAssertionFailure) {
    TPYMTokenInteger integer;
    TPYMTextPos pos;
    // The compiler accepts any kit object here, so the class is checked at run time.
    EXPECT_THROW(integer.Copy(pos), cl::EAssertionFailed);
    // A descendant may be copied into an ancestor.
    TPYMTokenText text;
    EXPECT_NO_THROW(text.Copy(integer));
}

TEST(PYMObject, TokenPositionsAreSeparateObjects) {
    auto first = std::make_unique<TPYMTokenIdentifier>(*Pos(1, 1, 1), *Pos(2, 1, 2), "a");
    TPYMTokenIdentifier second(*Pos(5, 2, 1), *Pos(6, 2, 2), "b");
    second.SetPosBeg(first->PosBeg());
    // Passing a token its own position must work, so the old position may not be freed before the
    // new one has been read.
    second.SetPosBeg(second.PosBeg());
    // With the first token gone, second can answer only from its own copy.
    first.reset();
    EXPECT_EQ(At(second.PosBeg()), "1:1");
}

TEST(PYMObject, BinDataTokenNeedsPairsOfHexDigits) {
    TPYMTextPos pos;
    TPYMTokenBinData data(pos, pos, "0aFF");
    // Two hex digits make one byte, in either case: "0a" is 0x0A and "FF" is 0xFF. The text keeps
    // the spelling it was given.
    EXPECT_EQ(data.BinData(), (TDynByteArr{0x0A, 0xFF}));
    EXPECT_EQ(data.Text(), "0aFF");
    // Odd lengths, empty text and characters that are not hex digits are all refused. "0a_1" has
    // an even length, so it fails on the underscore alone.
    for (const char* bad : {"0", "", "0g", "abc", "0a_1"})
        EXPECT_THROW(TPYMTokenBinData(pos, pos, bad), EPYMInvalidBinData) << bad;
    auto copy = CloneOf(data);
    EXPECT_EQ(copy->BinData(), data.BinData());
}

TEST(PYMObject, NumberTokensFormatTheirValues) {
    TPYMTextPos pos;
    EXPECT_EQ(TPYMTokenInteger(pos, pos, "-12", -12).AsString(), "-12");
    EXPECT_EQ(TPYMTokenFloat(pos, pos, "2.5", 2.5).AsString(), "2.5");
    // The result comes from the number, not from the token's text, and keeps six significant
    // digits, so 1234567 is rounded.
    EXPECT_EQ(TPYMTokenFloat(pos, pos, "1234567.0", 1234567.0).AsString(), "1.23457e+06");
    TPYMToken plain;
    // The plain base token has no text that could be set.
    EXPECT_THROW(plain.SetText("x"), cl::EAssertionFailed);
}

TEST(PYMObject, SignatureRecordIsSeventeenBytesLittleEndian) {
    TLSIGVER record;
    ASSERT_TRUE(TryStringToGUID(u"{01020304-0506-0708-090A-0B0C0D0E0F10}", record.SIG));
    record.VER = 3;
    cl::MemoryStream stream;
    WriteLSIGVER(stream, record);
    // The first three GUID fields are stored with the low byte first, so 01020304 becomes 04 03 02
    // 01. The last eight bytes keep their written order, and one version byte follows: 16 + 1 =
    // 17.
    EXPECT_EQ(stream.Bytes(), std::string("\x04\x03\x02\x01\x06\x05\x08\x07\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x03", 17));
    stream.SetPosition(0);
    TLSIGVER read;
    ReadAndCheckLSIGVER(stream, record.SIG, 1, read, 3);
    EXPECT_EQ(read, record);
    stream.SetPosition(0);
    // The record holds version 3, below the accepted range of 4 to 5. Each read moves the stream,
    // so it is set back to the start before the next one.
    EXPECT_THROW(ReadAndCheckLSIGVER(stream, record.SIG, 4, read, 5), EVERErr);
    stream.SetPosition(0);
    EXPECT_THROW(ReadAndCheckLSIGVER(stream, TGUID{}, 1, read, 3), ESIGErr);
    // From position 10 only 7 of the 17 bytes are left, so the read fails instead of returning
    // half a record.
    stream.SetPosition(10);
    EXPECT_THROW(ReadLSIGVER(stream, read), cl::EReadError);
    EXPECT_EQ(GUIDToString(record.SIG), u"{01020304-0506-0708-090A-0B0C0D0E0F10}");
}

TEST(PYMObject, CheckVERAnswersTheVersionInsideTheRange) {
    scanner_test::UseEnglish();
    // Both ends of the range are accepted, and the version itself is returned.
    EXPECT_EQ(CheckVER(3, 1, 3), 3);
    EXPECT_EQ(CheckVER(1, 1, 3), 1);
    EXPECT_THROW(CheckVER(4, 1, 3), EVERErr);
    EXPECT_THROW(CheckVER(0, 1, 3), EVERErr);
    try {
        CheckVER(4, 1, 3);
    } catch (const EVERErr& e) {
        EXPECT_EQ(e.Message(), u"Unsupported data version");
    }
}

TEST(PYMObject, GuidTextIsStrict) {
    TGUID guid;
    EXPECT_TRUE(TryStringToGUID(u"{a1b2c3d4-0000-0000-0000-00000000000f}", guid));
    EXPECT_EQ(guid.D1, 0xA1B2C3D4u);
    // Braces, dashes and length must be exact: a missing brace, a plus sign for a dash, a letter
    // past f or one extra character is refused.
    for (const char16_t* bad :
         {u"", u"{}", u"a1b2c3d4-0000-0000-0000-00000000000f", u"{a1b2c3d4-0000-0000-0000-00000000000g}",
          u"{a1b2c3d4+0000-0000-0000-00000000000f}", u"{a1b2c3d4-0000-0000-0000-00000000000f}x"})
        EXPECT_FALSE(TryStringToGUID(bad, guid)) << scanner_test::Narrow(bad);
}

TEST(PYMObject, ListSaveAndLoadRoundTripThroughTheClassRegistry) {
    TPYMObjectList list(true);
    list.Add(std::make_unique<TPYMObject>());
    list.Add(std::make_unique<TPYMObjectList>(true));
    cl::MemoryStream stream;
    list.Save(stream);
    // The list record, the count, then per item its record twice (the list's and the item's own).
    EXPECT_EQ(stream.Size(), 17 + 4 + (17 + 17) + (17 + 17 + 4));

    // Load looks up each item's class in the registry, which all tests share, so the entry is
    // added for this load and taken out again afterwards.
    PYMObjectClassList().Add(&TPYMObjectList::StaticClassInfo());
    stream.SetPosition(0);
    TPYMObjectList loaded(true);
    loaded.Load(stream);
    PYMObjectClassList().Remove(&TPYMObjectList::StaticClassInfo());
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(loaded.Items(0)->ClassName(), u"TPYMObject");
    EXPECT_EQ(loaded.Items(1)->ClassName(), u"TPYMObjectList");
    // Load must use up exactly what Save wrote, or whatever follows a list in a stream would be
    // read from the wrong place.
    EXPECT_EQ(stream.Remaining(), 0);
}

TEST(PYMObject, LoadRefusesACountTheStreamCannotHold) {
    cl::MemoryStream stream;
    // The qualified call writes just the base part of the record, without a count, so the test can
    // append a count of its own with no items behind it.
    TPYMObjectList().TPYMObject::Save(stream);
    WriteInt32(stream, 1000000);
    stream.SetPosition(0);
    TPYMObjectList loaded(true);
    EXPECT_THROW(loaded.Load(stream), cl::EAssertionFailed);
}

TEST(PYMObject, TextPositionsCompareByAbsolutePositionOrLineAndColumn) {
    EXPECT_LT(Pos(3, 9, 9)->Compare(*Pos(5, 1, 1)), 0);
    EXPECT_LT(TPYMTextPos::CreateLineCol(1, 9, u"")->Compare(*TPYMTextPos::CreateLineCol(3, 5, u"")), 0);
    EXPECT_GT(TPYMTextPos::CreateLineCol(3, 6, u"")->Compare(*TPYMTextPos::CreateLineCol(3, 5, u"")), 0);
    // One side has no absolute position, so line and column are compared and the 40 is ignored.
    EXPECT_EQ(TPYMTextPos::CreateLineCol(3, 5, u"")->Compare(*Pos(40, 3, 5)), 0);
}

TEST(PYMObject, ListIndexOutOfRangeRaisesListError) {
    TPYMObjectList list;
    EXPECT_THROW(list.Items(0), cl::EListError);
    EXPECT_THROW(list.Delete(-1), cl::EListError);
}

} // namespace
