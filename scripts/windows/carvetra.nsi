; The Windows setup program (scripts/build-windows passes VERSION, DEPLOY, DELIVERED, ICON,
; UNINSTALL_FILES and OUTFILE).
;
; It installs for the current user, without administrator rights, by default into
; %USERPROFILE%\Carvetra; another folder may be chosen, a folder on a network share that
; several PCs use included. The program keeps its data beside itself, so the setup program
; writes only program files: the archives, the settings, the attachments, the copies and
; the log are never touched, and the password file unins000.dll is written only where
; there is none. Running it again over an installation updates it in place.
; The uninstaller removes the program files it wrote and the shortcuts, and leaves every
; data file; it is not called unins000.exe, as unins000.* belongs to the password file.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Carvetra"
!define UNINSTALLER "Disinstalla Carvetra.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Carvetra"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROFILE\Carvetra"
; An update proposes the folder of the earlier installation.
InstallDirRegKey HKCU "Software\Carvetra" "Cartella"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1040 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di ${PRODUCT}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_DIRECTORYPAGE_TEXT_TOP "Carvetra tiene i suoi archivi nella cartella del programma. Per usare gli stessi archivi da più computer, scegliere una cartella condivisa in rete (per esempio \\server\condivisa\Carvetra) e installare da ciascun computer nella stessa cartella. Installando in una cartella che contiene già Carvetra, il programma viene aggiornato e i dati restano come sono."
!define MUI_FINISHPAGE_RUN "$INSTDIR\carvetra.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia Carvetra"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

Section "Carvetra"
  SetOutPath "$INSTDIR"
  ; Only program files: the folder DEPLOY holds nothing else.
  File /r "${DEPLOY}\*.*"
  ; The delivered password, where no password has been set yet.
  ${IfNot} ${FileExists} "$INSTDIR\unins000.dll"
    File "${DELIVERED}\unins000.dll"
  ${EndIf}
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortCut "$SMPROGRAMS\Carvetra.lnk" "$INSTDIR\carvetra.exe" "" "$INSTDIR\carvetra.exe" 0
  CreateShortCut "$DESKTOP\Carvetra.lnk" "$INSTDIR\carvetra.exe" "" "$INSTDIR\carvetra.exe" 0

  WriteRegStr HKCU "Software\Carvetra" "Cartella" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Carvetra Software"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\carvetra.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; The files the setup program wrote, one by one; the folder stays with the data.
!include "${UNINSTALL_FILES}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Carvetra.lnk"
  Delete "$DESKTOP\Carvetra.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Carvetra"
SectionEnd
