// The members every element class would otherwise write around its key table:
// loading, saving, listing its keys and changing its fonts, each the base's
// work first and then the rows of Self::Keys(). The values after construction
// are the field initialisers of Self.
#pragma once

#include "skin/core/ini/SkinKeyTable.h"

#include <vector>

namespace cl {
class CustomIniFile;
}

namespace skincore {

template <class Self, class Base>
class KeyedElement : public Base {
public:
    explicit KeyedElement(cl::ustring idName) : Base(std::move(idName)) {}

    void LoadFromFile(const cl::CustomIniFile& ini) override {
        Base::LoadFromFile(ini);
        ReadSkinKeys<Self>(AsSelf(), Self::Keys(), ini, this->IDName);
    }

    void SaveToFile(cl::CustomIniFile& ini) override {
        Base::SaveToFile(ini);
        WriteSkinKeys<Self>(AsSelf(), Self::Keys(), ini, this->IDName);
    }

    std::vector<SkinKeyInfo> KeyInfos() const override {
        std::vector<SkinKeyInfo> infos = Base::KeyInfos();
        AppendSkinKeyInfos<Self>(infos, Self::Keys());
        return infos;
    }

    void ChangeFont(cl::ustring_view fontName, int heightCorrection) override {
        Base::ChangeFont(fontName, heightCorrection);
        ChangeSkinFonts<Self>(AsSelf(), Self::Keys(), fontName, heightCorrection);
    }

private:
    Self& AsSelf() noexcept { return static_cast<Self&>(*this); }
    const Self& AsSelf() const noexcept { return static_cast<const Self&>(*this); }
};

} // namespace skincore
