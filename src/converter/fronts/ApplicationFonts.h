#pragma once
// The font catalogue that the steps hand to the PDF writer and the
// fixed-layout readers. The graphics library that fills it from the font
// files is not part of this build; the catalogue keeps what the steps asked
// for, so the libraries behind it receive the same settings.
#include <string>

class CApplicationFonts
{
public:
    CApplicationFonts() = default;
    virtual ~CApplicationFonts() = default;
    CApplicationFonts(const CApplicationFonts&) = delete;
    CApplicationFonts& operator=(const CApplicationFonts&) = delete;

    // From the system's font folders; "font_selection.bin" first when asked.
    virtual void Initialize(bool selectionFileFirst)
    {
        m_sFolder.clear();
        m_bSelectionFileFirst = selectionFileFirst;
        m_bInitialized = true;
    }
    virtual void InitializeFromFolder(const std::wstring& folder, bool selectionFileFirst)
    {
        m_sFolder = folder;
        m_bSelectionFileFirst = selectionFileFirst;
        m_bInitialized = true;
    }

    bool IsInitialized() const { return m_bInitialized; }
    const std::wstring& GetFolder() const { return m_sFolder; }
    bool SelectionFileFirst() const { return m_bSelectionFileFirst; }

private:
    std::wstring m_sFolder;
    bool m_bSelectionFileFirst = false;
    bool m_bInitialized = false;
};
