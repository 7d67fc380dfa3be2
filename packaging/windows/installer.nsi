; The installer of the Windows program: Program Files, a Start-menu shortcut,
; the uninstaller in "Programs and Features", and the data folder, which it
; creates and names for the whole machine in
; %PROGRAMDATA%\Тарифікація\settings.ini as the UTF-8 line data_folder=<path>.
;
; makensis -DVERSION=0.1 -DEXE=tarifikatsiya.exe -DICON=tarifikatsiya.ico -DOUTFILE=setup.exe installer.nsi
;
; Silent: setup.exe /S [/DATA=E:\Тар] [/DESKTOP] [/D=C:\Program Files\Tarifikatsiya]
; (/D= comes last and without quotes, as NSIS wants it). A data folder with
; blanks is taken bare (/DATA=C:\School data\Tar, up to the next switch) and
; quoted whole ("/DATA=C:\School data\Tar"), as a shell quotes an argument.
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Тарифікація"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarifikatsiya"
!define DRIVE_FIXED 3

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; a Latin folder name, which every tool that records a path keeps intact
InstallDir "$PROGRAMFILES64\Tarifikatsiya"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1058 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1058 "FileDescription" "Встановлення програми ${PRODUCT}"
VIAddVersionKey /LANG=1058 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1058 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1058 "LegalCopyright" "Автори програми ${PRODUCT}"

Var DataFolder

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY

!define MUI_PAGE_HEADER_TEXT "Папка даних"
!define MUI_PAGE_HEADER_SUBTEXT "Де лежатимуть файли тарифікації."
!define MUI_DIRECTORYPAGE_TEXT_TOP "Програма записує файли «Тарифікація <школа>.txt» і «.csv» у цю папку. Установник створить її; файли, що вже є в ній, лишаться. Іншу папку можна вказати й під час запуску: tarifikatsiya --dir <папка>."
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "Папка даних"
!define MUI_DIRECTORYPAGE_VARIABLE $DataFolder
!insertmacro MUI_PAGE_DIRECTORY

!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarifikatsiya.exe"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Ukrainian"

Function .onInit
    SetShellVarContext all
    SetRegView 64
    ; D:\Tar where D: is a fixed disk of this machine, else C:\Tar
    System::Call 'kernel32::GetDriveTypeW(w "D:\") i .r0'
    ${If} $0 == ${DRIVE_FIXED}
        StrCpy $DataFolder "D:\Tar"
    ${Else}
        StrCpy $DataFolder "C:\Tar"
    ${EndIf}
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/DATA=" $R1
    ${If} ${Errors}
        ; GetOptions passes over whatever stands in quotes
        Push $R0
        Call QuotedDataOption
        Pop $R1
    ${EndIf}
    ${IfNot} ${Errors}
        StrCpy $DataFolder $R1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/DESKTOP" $R1
    ${IfNot} ${Errors}
        SectionSetFlags 1 ${SF_SELECTED}
    ${EndIf}
FunctionEnd

; The value of "/DATA=…" given as one quoted argument, up to its closing
; quote; the error flag set when there is none.
Function QuotedDataOption
    Exch $0
    Push $1
    Push $2
    Push $3
    StrLen $3 $0
    StrCpy $1 0
    ${Do}
        ${If} $1 >= $3
            StrCpy $0 ""
            Pop $3
            Pop $2
            Pop $1
            Exch $0
            SetErrors
            Return
        ${EndIf}
        StrCpy $2 $0 7 $1
        ${IfThen} $2 == '"/DATA=' ${|} ${Break} ${|}
        IntOp $1 $1 + 1
    ${Loop}
    IntOp $1 $1 + 7
    StrCpy $0 $0 "" $1
    StrCpy $1 0
    ${Do}
        StrCpy $2 $0 1 $1
        ${If} $2 == '"'
        ${OrIf} $2 == ""
            ${Break}
        ${EndIf}
        IntOp $1 $1 + 1
    ${Loop}
    StrCpy $0 $0 $1
    Pop $3
    Pop $2
    Pop $1
    Exch $0
    ClearErrors
FunctionEnd

; Writes the text as UTF-8 (FileWrite would write the ANSI code page).
!macro WriteUtf8 handle text
    StrCpy $9 "${text}"
    System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r9, i -1, p 0, i 0, p 0, p 0) i .r7'
    System::Alloc $7
    Pop $8
    System::Call 'kernel32::WideCharToMultiByte(i 65001, i 0, w r9, i -1, p r8, i r7, p 0, p 0)'
    IntOp $7 $7 - 1
    System::Call 'kernel32::WriteFile(p ${handle}, p r8, i r7, *i .r6, p 0)'
    System::Free $8
!macroend

Section "Тарифікація" SecProgram
    SectionIn RO
    SetOutPath "$INSTDIR"
    File "/oname=tarifikatsiya.exe" "${EXE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tarifikatsiya.exe"

    CreateDirectory "$DataFolder"
    CreateDirectory "$APPDATA\${PRODUCT}"
    FileOpen $0 "$APPDATA\${PRODUCT}\settings.ini" w
    !insertmacro WriteUtf8 $0 "data_folder=$DataFolder$\r$\n"
    FileClose $0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarifikatsiya.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Ярлик на робочому столі" SecDesktop
    CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\tarifikatsiya.exe"
SectionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
FunctionEnd

; Everything but the data folder, which holds the school's statements.
Section "Uninstall"
    Delete "$INSTDIR\tarifikatsiya.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    Delete "$DESKTOP\${PRODUCT}.lnk"
    Delete "$APPDATA\${PRODUCT}\settings.ini"
    RMDir "$APPDATA\${PRODUCT}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
