<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ActionDialog</name>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AddThingWizard</name>
    <message>
        <source>Set up again</source>
        <translation>다시 설정</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>기기 추가</translation>
    </message>
    <message>
        <source>The thing is set up again.</source>
        <translation>기기를 다시 설정했습니다.</translation>
    </message>
    <message>
        <source>The thing has been added.</source>
        <translation>기기를 추가했습니다.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. The set-up did not finish.</source>
        <translation>서버와의 연결이 끊어져 설정을 마치지 못했습니다.</translation>
    </message>
    <message>
        <source>The server did not take the request.</source>
        <translation>서버가 요청을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>This kind of pairing is not supported by this app.</source>
        <translation>이 앱은 이 페어링 방식을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Search by type or maker</source>
        <translation>유형 또는 제조사로 검색</translation>
    </message>
    <message>
        <source>No type of thing matches.</source>
        <translation>일치하는 기기 유형이 없습니다.</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>다시 검색</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Enter by hand</source>
        <translation>직접 입력</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
    <message>
        <source>No new device was found.</source>
        <translation>새 기기를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>%1, found by the server</source>
        <translation>%1, 서버에서 찾음</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>페어링</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>페어링 중…</translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation>서버를 기다리는 중…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>The set-up failed</source>
        <translation>설정 실패</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The pairing was canceled.</source>
        <translation>페어링이 취소되었습니다.</translation>
    </message>
</context>
<context>
    <name>AirConditioningManager</name>
    <message>
        <source>The zones could not be loaded.</source>
        <translation>구역을 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AirConditioningTexts</name>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>No override</source>
        <translation>임시 설정 없음</translation>
    </message>
    <message>
        <source>For a number of minutes</source>
        <translation>정해진 시간(분) 동안</translation>
    </message>
    <message>
        <source>Until changed</source>
        <translation>변경할 때까지</translation>
    </message>
    <message>
        <source>Until the next event</source>
        <translation>다음 일정까지</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>No override: the schedule and the standby setpoint apply.</source>
        <translation>임시 설정 없음: 일정과 대기 설정 온도가 적용됩니다.</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%2까지 %1</translation>
    </message>
    <message>
        <source>%1 until changed</source>
        <translation>변경할 때까지 %1</translation>
    </message>
    <message>
        <source>%1 until the next event</source>
        <translation>다음 일정까지 %1</translation>
    </message>
    <message>
        <source>An override the program does not know</source>
        <translation>프로그램이 알 수 없는 임시 설정</translation>
    </message>
    <message>
        <source>Schedule active</source>
        <translation>일정 적용 중</translation>
    </message>
    <message>
        <source>Override active</source>
        <translation>임시 설정 적용 중</translation>
    </message>
    <message>
        <source>Window open</source>
        <translation>창문 열림</translation>
    </message>
    <message>
        <source>Bad air</source>
        <translation>공기 나쁨</translation>
    </message>
    <message>
        <source>High humidity</source>
        <translation>습도 높음</translation>
    </message>
    <message>
        <source>the server does not know this zone.</source>
        <translation>서버가 이 구역을 알지 못합니다.</translation>
    </message>
    <message>
        <source>a time of the schedule is not valid.</source>
        <translation>일정의 시간이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>the server does not know one of the things.</source>
        <translation>서버가 기기 중 하나를 알지 못합니다.</translation>
    </message>
    <message>
        <source>a thing cannot take this role.</source>
        <translation>이 역할을 맡을 수 없는 기기가 있습니다.</translation>
    </message>
    <message>
        <source>the server gave an error the program does not know.</source>
        <translation>서버가 프로그램이 알 수 없는 오류를 반환했습니다.</translation>
    </message>
</context>
<context>
    <name>BackupFilePage</name>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Server version</source>
        <translation>서버 버전</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>생성일</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>A restore replaces the server&apos;s configuration with this backup; the server reboots once it has finished.</source>
        <translation>복원하면 서버의 구성이 이 백업으로 대체되며, 완료되면 서버가 재부팅됩니다.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>%1에서 서버를 복원할까요? 복원이 끝나면 서버가 재부팅됩니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation>값 중 하나가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>the server has no such backup.</source>
        <translation>서버에 해당 백업이 없습니다.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>설정이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>the server gave a reason this program does not know.</source>
        <translation>서버가 이 프로그램이 알 수 없는 이유를 반환했습니다.</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n바이트</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupUploadCheck</name>
    <message>
        <source>Choose the backup file on this device.</source>
        <translation>이 기기에서 백업 파일을 선택하세요.</translation>
    </message>
    <message>
        <source>There is no such file on this device.</source>
        <translation>이 기기에 해당 파일이 없습니다.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>백업 파일이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is empty: it is no backup.</source>
        <translation>파일이 비어 있어 백업이 아닙니다.</translation>
    </message>
    <message>
        <source>The file is too small to be a backup.</source>
        <translation>파일이 너무 작아 백업일 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is larger than any backup of a server.</source>
        <translation>서버 백업이라고 하기에는 파일이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The file is no backup of a server: a backup is a compressed archive (.tar.gz).</source>
        <translation>서버 백업 파일이 아닙니다. 백업은 압축 파일(.tar.gz)입니다.</translation>
    </message>
</context>
<context>
    <name>BackupsPage</name>
    <message>
        <source>Backups</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Every two days</source>
        <translation>2일마다</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Every 30 days</source>
        <translation>30일마다</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Save the backup settings</source>
        <translation>백업 설정 저장</translation>
    </message>
    <message>
        <source>Create a backup</source>
        <translation>백업 만들기</translation>
    </message>
    <message>
        <source>Create and download a backup</source>
        <translation>백업 만들고 다운로드</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 다운로드</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 복원</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>The server offered no download.</source>
        <translation>서버가 다운로드를 제공하지 않았습니다.</translation>
    </message>
    <message>
        <source>Restore the server?</source>
        <translation>서버를 복원할까요?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Delete the backup?</source>
        <translation>백업을 삭제할까요?</translation>
    </message>
    <message>
        <source>Delete %1 from the server? It cannot be restored afterwards, and unless a copy is kept elsewhere, this state of the home is gone for good.</source>
        <translation>서버에서 %1 백업을 삭제할까요? 삭제 후에는 되돌릴 수 없으며, 다른 곳에 사본을 보관하지 않았다면 이 시점의 집 상태는 영구히 사라집니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>The backup was saved as %1.</source>
        <translation>백업을 저장했습니다: %1</translation>
    </message>
    <message>
        <source>%1 was uploaded. The server will reboot once the restore has finished.</source>
        <translation>%1 파일을 업로드했습니다. 복원이 끝나면 서버가 재부팅됩니다.</translation>
    </message>
    <message>
        <source>%2 is %1 large. Download it to this device all the same?</source>
        <translation>%2의 크기는 %1입니다. 그래도 이 기기로 다운로드할까요?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Backups on the server</source>
        <translation>서버의 백업</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>백업 만들기</translation>
    </message>
    <message>
        <source>Create and download</source>
        <translation>만들고 다운로드</translation>
    </message>
    <message>
        <source>Downloads are saved in this folder of this device:</source>
        <translation>다운로드한 파일은 이 기기의 다음 폴더에 저장됩니다:</translation>
    </message>
    <message>
        <source>Folder for downloads</source>
        <translation>다운로드 폴더</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Filter by name or server version</source>
        <translation>이름 또는 서버 버전으로 필터</translation>
    </message>
    <message>
        <source>No backup matches the filter.</source>
        <translation>필터와 일치하는 백업이 없습니다.</translation>
    </message>
    <message>
        <source>The server keeps no backups.</source>
        <translation>서버에 보관된 백업이 없습니다.</translation>
    </message>
    <message>
        <source>Restore from a file</source>
        <translation>파일에서 복원</translation>
    </message>
    <message>
        <source>Backup file on this device</source>
        <translation>이 기기의 백업 파일</translation>
    </message>
    <message>
        <source>Upload and restore</source>
        <translation>업로드 후 복원</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>%1에서 서버를 복원할까요? 복원이 끝나면 서버가 재부팅됩니다.</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>자동 백업</translation>
    </message>
    <message>
        <source>Make backups automatically</source>
        <translation>자동으로 백업</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>주기</translation>
    </message>
    <message>
        <source>Hours between backups</source>
        <translation>백업 간격(시간)</translation>
    </message>
    <message>
        <source>Backups to keep</source>
        <translation>보관할 백업 수</translation>
    </message>
    <message>
        <source>Folder on the server</source>
        <translation>서버의 폴더</translation>
    </message>
    <message>
        <source>For example /var/lib/backups</source>
        <translation>예: /var/lib/backups</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>설정 저장</translation>
    </message>
    <message>
        <source>Download a large backup?</source>
        <translation>큰 백업을 다운로드할까요?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Backup file to restore</source>
        <translation>복원할 백업 파일</translation>
    </message>
</context>
<context>
    <name>BarSeriesAdapter</name>
    <message>
        <source>The values of this period could not be fetched.</source>
        <translation>이 기간의 값을 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Values before %1 %2 could not be fetched and are missing from the bars.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>%1 %2 이전의 값을 가져오지 못해 막대에 빠져 있습니다.</translation>
    </message>
</context>
<context>
    <name>BoolSeriesAdapter</name>
    <message>
        <source>Changes before %1 %2 are not shown.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>%1 %2 이전의 변경 내용은 표시되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>CertificateDialog</name>
    <message>
        <source>Trust this server&apos;s certificate?</source>
        <translation>이 서버의 인증서를 신뢰할까요?</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed</source>
        <translation>서버의 인증서가 변경되었습니다</translation>
    </message>
    <message>
        <source>Don&apos;t connect</source>
        <translation>연결 안 함</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>신뢰하고 연결</translation>
    </message>
    <message>
        <source>This device cannot vouch for this certificate. %1</source>
        <translation>이 기기는 이 인증서를 보증할 수 없습니다. %1</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one shown on the server before you trust it. Trusting it remembers this certificate for this server.</source>
        <translation>신뢰하기 전에 지문을 서버에 표시된 지문과 비교하세요. 신뢰하면 이 서버의 인증서로 기억됩니다.</translation>
    </message>
    <message>
        <source>This program has signed in to this server before, but has not yet seen its certificate. Compare the fingerprint with the one shown on the server before you trust it: only then is your sign-in sent.</source>
        <translation>이 프로그램은 이 서버에 로그인한 적이 있지만 아직 인증서를 확인하지 않았습니다. 신뢰하기 전에 지문을 서버에 표시된 지문과 비교하세요. 신뢰한 후에만 로그인 정보가 전송됩니다.</translation>
    </message>
    <message>
        <source>This can happen after the server was reinstalled. It can also mean that someone is listening in. Compare the fingerprint with the one shown on the server before you trust it.</source>
        <translation>서버를 다시 설치한 후에 발생할 수 있습니다. 누군가 통신을 엿듣고 있다는 뜻일 수도 있습니다. 신뢰하기 전에 지문을 서버에 표시된 지문과 비교하세요.</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint</source>
        <translation>SHA-256 지문</translation>
    </message>
    <message>
        <source>Server: %1, at %2</source>
        <translation>서버: %1, 주소 %2</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>서버: %1</translation>
    </message>
    <message>
        <source>Server at %1</source>
        <translation>%1의 서버</translation>
    </message>
    <message>
        <source>Issued by (the authority that signed this certificate):</source>
        <translation>발급자(이 인증서에 서명한 인증 기관):</translation>
    </message>
</context>
<context>
    <name>CertificateTrust</name>
    <message>
        <source>It expired on %1.</source>
        <translation>%1에 만료되었습니다.</translation>
    </message>
    <message>
        <source>It is not valid before %1.</source>
        <translation>%1 이전에는 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>It was issued by a certificate authority this device does not know.</source>
        <translation>이 기기가 알지 못하는 인증 기관에서 발급했습니다.</translation>
    </message>
    <message>
        <source>This device&apos;s clock says it is %1.</source>
        <translation>이 기기의 시계는 현재 %1입니다.</translation>
    </message>
</context>
<context>
    <name>ChargerCard</name>
    <message>
        <source>Normal charging</source>
        <translation>일반 충전</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>에코 충전</translation>
    </message>
    <message>
        <source>Eco charging, ready by %1</source>
        <translation>에코 충전, %1까지 완료</translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>충전 중지</translation>
    </message>
    <message>
        <source>Ready by</source>
        <translation>완료 시각</translation>
    </message>
    <message>
        <source>The server keeps no charging configuration for this charger.</source>
        <translation>서버에 이 충전기의 충전 구성이 없습니다.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>Target %1 %</source>
        <translation>목표 %1 %</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>시간 선택</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — 지난 시각</translation>
    </message>
    <message>
        <source>Used in “%1”</source>
        <translation>“%1”에서 사용 중</translation>
    </message>
    <message>
        <source>Spot market</source>
        <translation>현물 시장</translation>
    </message>
    <message>
        <source>Spot-market share %1 %</source>
        <translation>현물 시장 비율 %1 %</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Resume charging</source>
        <translation>충전 재개</translation>
    </message>
</context>
<context>
    <name>ChargerPanel</name>
    <message>
        <source>The charger is not available</source>
        <translation>충전기를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Please make sure the charger is connected and reachable.</source>
        <translation>충전기가 연결되어 있고 접근 가능한지 확인하세요.</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>지정된 차량 없음</translation>
    </message>
    <message>
        <source>The eco mode is only available if there is a car assigned to the charger. Assign an existing car to the charger or add a new one.</source>
        <translation>에코 모드는 충전기에 차량이 지정된 경우에만 사용할 수 있습니다. 기존 차량을 충전기에 지정하거나 새 차량을 추가하세요.</translation>
    </message>
    <message>
        <source>Overload protection is active</source>
        <translation>과부하 보호 작동 중</translation>
    </message>
    <message>
        <source>One or more phases have reached the limit and charging has been throttled.</source>
        <translation>하나 이상의 상이 한도에 도달하여 충전 속도를 줄였습니다.</translation>
    </message>
    <message>
        <source>Car not plugged in</source>
        <translation>차량 연결 안 됨</translation>
    </message>
    <message>
        <source>The car is currently not plugged into the charger.</source>
        <translation>현재 차량이 충전기에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>충전 목표 도달</translation>
    </message>
    <message>
        <source>Continue charging has been disabled in the charger settings.</source>
        <translation>충전기 설정에서 계속 충전이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>%1 동안 충전 모드 고정</translation>
    </message>
    <message>
        <source>To avoid frequent charging interruptions, the current charging mode is fixed.

Background: Some vehicles classify the energy source as unreliable in the event of frequent interruptions and block the charging process.</source>
        <translation>잦은 충전 중단을 피하기 위해 현재 충전 모드가 고정되었습니다.

배경: 일부 차량은 충전이 자주 중단되면 에너지원을 신뢰할 수 없다고 판단해 충전을 차단합니다.</translation>
    </message>
    <message>
        <source>Unreachable charging target</source>
        <translation>도달할 수 없는 충전 목표</translation>
    </message>
    <message>
        <source>It is not possible to reach the desired target in time. It would take additional %1 to reach the desired target.</source>
        <translation>원하는 목표에 제시간에 도달할 수 없습니다. 목표에 도달하려면 %1 더 필요합니다.</translation>
    </message>
    <message>
        <source>Prioritizing home storage</source>
        <translation>가정용 배터리 우선 충전 중</translation>
    </message>
    <message>
        <source>Home storage is at %1%. %2% remain until the configured storage priority limit of %3% is reached.</source>
        <translation>가정용 배터리가 %1%입니다. 설정한 배터리 우선 한도 %3%까지 %2% 남았습니다.</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>잉여 전력 대기 중</translation>
    </message>
    <message>
        <source>Vehicle charging will start when enough surplus energy is available.</source>
        <translation>잉여 전력이 충분해지면 차량 충전이 시작됩니다.</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>저렴한 전기 대기 중</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for the next cheaper spot market window from %1 to %2.</source>
        <translation>차량 충전이 %1부터 %2까지 다음 저렴한 현물 시장 시간대에 예약되어 있습니다.</translation>
    </message>
    <message>
        <source>Waiting for target time</source>
        <translation>목표 시각 대기 중</translation>
    </message>
    <message>
        <source>Vehicle charging will start at %1, the latest planned time to meet the configured target.</source>
        <translation>설정한 목표를 맞추기 위한 가장 늦은 계획 시각인 %1에 차량 충전이 시작됩니다.</translation>
    </message>
    <message>
        <source>Vehicle status unavailable</source>
        <translation>차량 상태를 알 수 없음</translation>
    </message>
    <message>
        <source>The energy manager cannot determine the current vehicle charging status.</source>
        <translation>에너지 관리자가 현재 차량 충전 상태를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Waiting for phase limit</source>
        <translation>상별 한도 대기 중</translation>
    </message>
    <message>
        <source>Charging is paused because the configured phase power limit does not allow the minimum charging current.</source>
        <translation>설정한 상별 전력 한도로는 최소 충전 전류를 낼 수 없어 충전이 일시 중지되었습니다.</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>잉여 전력으로 충전 중</translation>
    </message>
    <message>
        <source>The car is currently charging using surplus energy.</source>
        <translation>현재 잉여 전력으로 차량을 충전하고 있습니다.</translation>
    </message>
    <message>
        <source>Charging from spot market</source>
        <translation>현물 시장 전기로 충전 중</translation>
    </message>
    <message>
        <source>The car is currently charging from cheap spot market energy.</source>
        <translation>현재 저렴한 현물 시장 전기로 차량을 충전하고 있습니다.</translation>
    </message>
    <message>
        <source>Forced charging</source>
        <translation>강제 충전</translation>
    </message>
    <message>
        <source>Charging as fast as possible in order to meet the charging target in time.</source>
        <translation>충전 목표를 제시간에 맞추기 위해 최대한 빠르게 충전하고 있습니다.</translation>
    </message>
    <message>
        <source>Surplus available</source>
        <translation>잉여 전력 있음</translation>
    </message>
    <message>
        <source>Charging is recommended.</source>
        <translation>지금 충전하는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Cheap energy price</source>
        <translation>저렴한 전기 요금</translation>
    </message>
</context>
<context>
    <name>ChargerPanelInfosProxy</name>
    <message>
        <source>Overload protection is active (%1%)</source>
        <translation>과부하 보호 작동 중(%1%)</translation>
    </message>
    <message>
        <source>Throttle level is %1%. 100% means charging is reduced to minimum or switched off.</source>
        <translation>제한 수준이 %1%입니다. 100%는 충전이 최소로 줄거나 꺼진다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Vehicle charging will continue when enough surplus energy is available.</source>
        <translation>잉여 전력이 충분해지면 차량 충전이 계속됩니다.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for a cheaper spot market time window.</source>
        <translation>차량 충전이 더 저렴한 현물 시장 시간대에 예약되어 있습니다.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled to meet the configured target time.</source>
        <translation>설정한 목표 시각에 맞춰 차량 충전이 예약되어 있습니다.</translation>
    </message>
    <message>
        <source>Charging from surplus (%1%)</source>
        <translation>잉여 전력으로 충전 중(%1%)</translation>
    </message>
    <message>
        <source>%1% of the current charging power is covered by surplus energy.</source>
        <translation>현재 충전 전력의 %1%를 잉여 전력으로 충당하고 있습니다.</translation>
    </message>
</context>
<context>
    <name>ChargerStatusLine</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Charging at %1, held back by overload protection</source>
        <translation>충전 중(%1), 과부하 보호로 제한됨</translation>
    </message>
    <message>
        <source>Charging, held back by overload protection</source>
        <translation>충전 중, 과부하 보호로 제한됨</translation>
    </message>
    <message>
        <source>Charging from surplus (%1)</source>
        <translation>잉여 전력으로 충전 중(%1)</translation>
    </message>
    <message>
        <source>Charging from surplus at %1</source>
        <translation>잉여 전력으로 %1 충전 중</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>잉여 전력으로 충전 중</translation>
    </message>
    <message>
        <source>Charging on cheap energy at %1</source>
        <translation>저렴한 전기로 %1 충전 중</translation>
    </message>
    <message>
        <source>Charging on cheap energy</source>
        <translation>저렴한 전기로 충전 중</translation>
    </message>
    <message>
        <source>Charging to be ready in time, at %1</source>
        <translation>제시간 완료를 위해 %1 충전 중</translation>
    </message>
    <message>
        <source>Charging to be ready in time</source>
        <translation>제시간 완료를 위해 충전 중</translation>
    </message>
    <message>
        <source>Charging at %1</source>
        <translation>%1 충전 중</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>잉여 전력 대기 중</translation>
    </message>
    <message>
        <source>Waiting while the home storage charges first</source>
        <translation>가정용 배터리를 먼저 충전하는 중</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>저렴한 전기 대기 중</translation>
    </message>
    <message>
        <source>Waiting for the planned start</source>
        <translation>계획된 시작 시각 대기 중</translation>
    </message>
    <message>
        <source>Charger unavailable</source>
        <translation>충전기 사용 불가</translation>
    </message>
    <message>
        <source>Waiting for the car to answer</source>
        <translation>차량 응답 대기 중</translation>
    </message>
    <message>
        <source>Waiting for the phase power limit</source>
        <translation>상별 전력 한도 대기 중</translation>
    </message>
    <message>
        <source>Giving energy to the home</source>
        <translation>집으로 전력 공급 중</translation>
    </message>
    <message>
        <source>Waiting for the car</source>
        <translation>차량 대기 중</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>충전 목표 도달</translation>
    </message>
    <message>
        <source>Charging switched off</source>
        <translation>충전 꺼짐</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>%1 동안 충전 모드 고정</translation>
    </message>
    <message>
        <source>Car plugged in, not charging</source>
        <translation>차량 연결됨, 충전 안 함</translation>
    </message>
    <message>
        <source>Car plugged in, waiting for a good time to charge</source>
        <translation>차량 연결됨, 충전하기 좋은 시간 대기 중</translation>
    </message>
    <message>
        <source>Car plugged in</source>
        <translation>차량 연결됨</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>지정된 차량 없음</translation>
    </message>
    <message>
        <source>A car is plugged in</source>
        <translation>차량이 연결됨</translation>
    </message>
    <message>
        <source>A car is plugged in, %1</source>
        <translation>차량이 연결됨, %1</translation>
    </message>
    <message>
        <source>%1, plugged in</source>
        <translation>%1, 연결됨</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 kWh</source>
        <translation>%1 kWh</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>이번 세션 %1</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 동안 %1</translation>
    </message>
</context>
<context>
    <name>ChargersPage</name>
    <message>
        <source>This server does not manage EV charging.</source>
        <translation>이 서버는 전기차 충전을 관리하지 않습니다.</translation>
    </message>
    <message>
        <source>Loading chargers…</source>
        <translation>충전기 불러오는 중…</translation>
    </message>
    <message>
        <source>This server has no EV chargers.</source>
        <translation>이 서버에 전기차 충전기가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ChargingReportsPage</name>
    <message>
        <source>Charging reports</source>
        <translation>충전 보고서</translation>
    </message>
    <message>
        <source>“%1” was not sent: the server is not reachable or not ready.</source>
        <translation>“%1” 요청을 보내지 못했습니다: 서버에 연결할 수 없거나 준비되지 않았습니다.</translation>
    </message>
    <message>
        <source>Charging-session reports are not available on this server.</source>
        <translation>이 서버에서는 충전 세션 보고서를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Waiting for the connection to the server…</source>
        <translation>서버 연결 대기 중…</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>발신자</translation>
    </message>
    <message>
        <source>Sender&apos;s name</source>
        <translation>발신자 이름</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save the sender&apos;s name</source>
        <translation>발신자 이름 저장</translation>
    </message>
    <message>
        <source>Sender&apos;s e-mail address</source>
        <translation>발신자 이메일 주소</translation>
    </message>
    <message>
        <source>Save the sender&apos;s address</source>
        <translation>발신자 주소 저장</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>수신자</translation>
    </message>
    <message>
        <source>No recipients yet.</source>
        <translation>아직 수신자가 없습니다.</translation>
    </message>
    <message>
        <source>Remove the recipient?</source>
        <translation>수신자를 제거할까요?</translation>
    </message>
    <message>
        <source>%1 will no longer receive the charging reports.</source>
        <translation>%1 주소로 더 이상 충전 보고서가 발송되지 않습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add a recipient&apos;s e-mail address</source>
        <translation>수신자 이메일 주소 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Your account lacks the permission to see the report profiles.</source>
        <translation>계정에 보고서 프로필을 볼 권한이 없습니다.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>새 프로필</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>%1 사용 안 함</translation>
    </message>
    <message>
        <source>Last sent: %1</source>
        <translation>마지막 발송: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>다음: %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>지금 보내기</translation>
    </message>
    <message>
        <source>Send the report now?</source>
        <translation>지금 보고서를 보낼까요?</translation>
    </message>
    <message>
        <source>The report of “%1” goes out to its recipients now.</source>
        <translation>“%1” 보고서가 지금 수신자에게 발송됩니다.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>%1 보내기</translation>
    </message>
    <message>
        <source>Remove the report profile?</source>
        <translation>보고서 프로필을 제거할까요?</translation>
    </message>
    <message>
        <source>“%1” is removed from the server; its reports no longer go out.</source>
        <translation>“%1” 프로필이 서버에서 제거되며, 더 이상 보고서가 발송되지 않습니다.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Report now</source>
        <translation>지금 보고</translation>
    </message>
    <message>
        <source>Choose cars, or none for all of them.</source>
        <translation>차량을 선택하세요. 선택하지 않으면 모든 차량이 포함됩니다.</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>보고서 보내기</translation>
    </message>
    <message>
        <source>Send a report</source>
        <translation>보고서 보내기</translation>
    </message>
    <message numerus="yes">
        <source>%n report profile(s)</source>
        <translation>
            <numerusform>보고서 프로필 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · at %2</source>
        <translation>%1 · %2에</translation>
    </message>
    <message>
        <source>Loading the report settings…</source>
        <translation>보고서 설정을 불러오는 중…</translation>
    </message>
    <message>
        <source>Loading the report profiles…</source>
        <translation>보고서 프로필을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>ChargingSessions</name>
    <message>
        <source>The report profiles could not be loaded.</source>
        <translation>보고서 프로필을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>서버의 응답에 목록이 없습니다.</translation>
    </message>
    <message>
        <source>The report settings could not be loaded.</source>
        <translation>보고서 설정을 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ChargingTexts</name>
    <message>
        <source>Normal: charge at once</source>
        <translation>일반: 즉시 충전</translation>
    </message>
    <message>
        <source>Eco: charge with surplus power</source>
        <translation>에코: 잉여 전력으로 충전</translation>
    </message>
    <message>
        <source>Eco with a target time</source>
        <translation>에코 + 목표 시각</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>분기별</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Unknown period</source>
        <translation>알 수 없는 주기</translation>
    </message>
    <message>
        <source>an e-mail address is not valid.</source>
        <translation>이메일 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>a chosen car is unknown.</source>
        <translation>선택한 차량을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>the sender or the recipients are missing.</source>
        <translation>발신자 또는 수신자가 없습니다.</translation>
    </message>
    <message>
        <source>the e-mail could not be sent.</source>
        <translation>이메일을 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>the report profile is not valid.</source>
        <translation>보고서 프로필이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>the report profile does not exist.</source>
        <translation>보고서 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>a chosen car or charger is unknown.</source>
        <translation>선택한 차량 또는 충전기를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>your account lacks the permission.</source>
        <translation>계정에 권한이 없습니다.</translation>
    </message>
    <message>
        <source>an internal error.</source>
        <translation>내부 오류입니다.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>없음</translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>%n일마다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChartNoData</name>
    <message>
        <source>No data for this period</source>
        <translation>이 기간의 데이터 없음</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>이 서버는 로그를 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ConnectingPage</name>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>서버에 연결할 수 없음</translation>
    </message>
    <message>
        <source>Trying again…</source>
        <translation>다시 시도하는 중…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>지금 시도</translation>
    </message>
    <message>
        <source>Edit address</source>
        <translation>주소 편집</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>서버 목록으로</translation>
    </message>
    <message>
        <source>Can&apos;t read the server&apos;s answer</source>
        <translation>서버 응답을 읽을 수 없음</translation>
    </message>
    <message>
        <source>Too many rules on the server</source>
        <translation>서버에 규칙이 너무 많음</translation>
    </message>
    <message>
        <source>A list on the server is too long</source>
        <translation>서버의 목록이 너무 깁니다</translation>
    </message>
</context>
<context>
    <name>ConnectionTexts</name>
    <message>
        <source>Something answers at this address, but not as a home server. Is the address or the port that of another service?</source>
        <translation>이 주소에서 응답이 있지만 홈 서버의 응답이 아닙니다. 주소나 포트가 다른 서비스의 것은 아닌가요?</translation>
    </message>
    <message>
        <source>The proxy %1 that this system&apos;s settings name for the connection could not be used. Trying again…</source>
        <translation>이 시스템 설정에 지정된 연결용 프록시(%1)를 사용할 수 없습니다. 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>This device has no network through which the server can be reached.</source>
        <translation>이 기기에 서버에 연결할 수 있는 네트워크가 없습니다.</translation>
    </message>
    <message>
        <source>The network connection failed.</source>
        <translation>네트워크 연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation>서버 주소를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The server refused the connection. Is the server running, and is the port right?</source>
        <translation>서버가 연결을 거부했습니다. 서버가 실행 중이고 포트가 올바른가요?</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>서버가 연결을 끊었습니다.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>서버가 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be set up.</source>
        <translation>암호화된 연결을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>서버의 인증서를 신뢰할 수 없습니다.</translation>
    </message>
    <message>
        <source>Connected. Waiting for the server…</source>
        <translation>연결되었습니다. 서버를 기다리는 중…</translation>
    </message>
    <message>
        <source>The connection failed for an unknown reason.</source>
        <translation>알 수 없는 이유로 연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>서버와의 연결이 끊어졌습니다. 다시 연결하는 중…</translation>
    </message>
    <message>
        <source>This device has no network at the moment. Trying again…</source>
        <translation>현재 이 기기에 네트워크가 없습니다. 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>The server is not answering at the moment. Trying again…</source>
        <translation>현재 서버가 응답하지 않습니다. 다시 시도하는 중…</translation>
    </message>
    <message numerus="yes">
        <source>Next try in %n second(s)</source>
        <translation>
            <numerusform>%n초 후 다시 시도</numerusform>
        </translation>
    </message>
    <message>
        <source>The server does not speak TLS on this port.</source>
        <translation>서버가 이 포트에서 TLS를 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>The connection through the proxy %1 that this system&apos;s settings name failed: %2. Trying again…</source>
        <translation>이 시스템 설정에 지정된 프록시(%1)를 통한 연결에 실패했습니다: %2. 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown.</source>
        <translation>서버의 응답을 읽을 수 없어 기기를 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. Trying again…</source>
        <translation>서버의 응답을 읽을 수 없어 기기를 표시할 수 없습니다. 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>Last attempt: %1</source>
        <translation>마지막 시도: %1</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown.</source>
        <translation>서버가 이 프로그램이 담을 수 있는 것보다 많은 규칙을 나열하여 규칙을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown. Trying again…</source>
        <translation>서버가 이 프로그램이 담을 수 있는 것보다 많은 규칙을 나열하여 규칙을 표시할 수 없습니다. 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown.</source>
        <translation>서버의 목록 중 하나에 이 프로그램이 담을 수 있는 것보다 많은 항목이 있어 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown. Trying again…</source>
        <translation>서버의 목록 중 하나에 이 프로그램이 담을 수 있는 것보다 많은 항목이 있어 표시할 수 없습니다. 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request. Is the address, with its port and path, that of the server?</source>
        <translation>서버 주소가 WebSocket 요청에 %1(으)로 응답했습니다. 포트와 경로를 포함한 주소가 서버의 주소가 맞습니까?</translation>
    </message>
</context>
<context>
    <name>DashboardGrid</name>
    <message>
        <source>Remove tile</source>
        <translation>타일 제거</translation>
    </message>
    <message>
        <source>The tile goes from this dashboard; what it shows stays on the server.</source>
        <translation>타일은 이 대시보드에서 제거되지만, 타일에 표시된 내용은 서버에 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Loading the dashboard…</source>
        <translation>대시보드 불러오는 중…</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server gave no reason.</source>
        <translation>대시보드를 불러올 수 없어 변경 내용이 이 기기에만 남습니다. 서버가 이유를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server said: %1</source>
        <translation>대시보드를 불러올 수 없어 변경 내용이 이 기기에만 남습니다. 서버 응답: %1</translation>
    </message>
    <message>
        <source>The connection was lost before the dashboard was loaded, so changes stay on this device.</source>
        <translation>대시보드를 불러오기 전에 연결이 끊어져 변경 내용이 이 기기에만 남습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s answer with the dashboard could not be read, so changes stay on this device.</source>
        <translation>대시보드가 담긴 서버의 응답을 읽을 수 없어 변경 내용이 이 기기에만 남습니다.</translation>
    </message>
    <message>
        <source>No tiles yet.</source>
        <translation>아직 타일이 없습니다.</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It stays there unchanged, and changes made here stay on this device.</source>
        <translation>서버에 저장된 대시보드를 읽을 수 없습니다. 서버의 대시보드는 그대로 유지되며, 여기서 바꾼 내용은 이 기기에만 남습니다.</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while changes made here were not stored yet. Choose which one to keep.</source>
        <translation>여기서 바꾼 내용이 아직 저장되지 않은 동안 서버에 다른 대시보드가 저장되었습니다. 어느 쪽을 남길지 고르세요.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server gave no reason.</source>
        <translation>서버가 대시보드 저장을 거부하여 변경 내용이 이 기기에만 남습니다. 서버가 이유를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server said: %1</source>
        <translation>서버가 대시보드 저장을 거부하여 변경 내용이 이 기기에만 남습니다. 서버 응답: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown. The stored dashboard stays there unchanged, and changes made here stay on this device.</source>
        <translation>
            <numerusform>서버에 저장된 대시보드의 타일 %n개를 표시할 수 없습니다. 저장된 대시보드는 서버에 그대로 남고, 여기서 한 변경은 이 기기에만 남습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder holds %1 tiles, the most a folder can hold. Remove a tile from it to add another.</source>
        <translation>이 폴더에는 타일이 %1개 있으며, 폴더에 넣을 수 있는 최대 개수입니다. 다른 타일을 추가하려면 타일을 하나 제거하세요.</translation>
    </message>
    <message>
        <source>The dashboard shows %1 tiles, the most it can show at once. Remove a tile to add another, or add it in a folder.</source>
        <translation>대시보드에 타일이 %1개 표시되며, 한 번에 표시할 수 있는 최대 개수입니다. 다른 타일을 추가하려면 타일을 하나 제거하거나 폴더에 추가하세요.</translation>
    </message>
    <message>
        <source>The dashboard holds %1 tiles with those in its folders, the most it can hold. Remove a tile to add another.</source>
        <translation>대시보드에는 폴더 안의 타일을 포함해 타일이 %1개 있으며, 담을 수 있는 최대 개수입니다. 다른 타일을 추가하려면 타일을 하나 제거하세요.</translation>
    </message>
    <message>
        <source>Folders hold tiles at most %1 deep, and this folder lies deeper. Add the tile in a folder further out.</source>
        <translation>폴더는 최대 %1단계 깊이까지 타일을 담을 수 있는데, 이 폴더는 그보다 깊습니다. 더 바깥쪽 폴더에 타일을 추가하세요.</translation>
    </message>
    <message>
        <source>Folders nest at most %1 deep, so no folder can be added in this one. Add the folder further out.</source>
        <translation>폴더는 최대 %1단계까지만 중첩할 수 있으므로 이 폴더 안에는 폴더를 추가할 수 없습니다. 더 바깥쪽에 폴더를 추가하세요.</translation>
    </message>
    <message>
        <source>This tile cannot be kept in the dashboard: the server gave what it shows no id.</source>
        <translation>이 타일은 대시보드에 둘 수 없습니다: 서버가 타일이 보여 주는 항목에 식별자를 주지 않았습니다.</translation>
    </message>
    <message>
        <source>With this tile the dashboard would take more than %1 MiB, the most it can hold. Remove a tile, or give this one a shorter name or address.</source>
        <translation>이 타일을 추가하면 대시보드가 담을 수 있는 최대치인 %1 MiB를 넘습니다. 타일을 하나 제거하거나 이 타일의 이름이나 주소를 더 짧게 하세요.</translation>
    </message>
    <message>
        <source>Nothing was replaced. %1</source>
        <extracomment>%1 says why the stored dashboard could not be loaded.</extracomment>
        <translation>아무것도 바뀌지 않았습니다. %1</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Drag tiles to move them; add or remove tiles.</source>
        <translation>타일을 끌어서 옮기거나 추가 또는 제거하세요.</translation>
    </message>
    <message>
        <source>Add tile</source>
        <translation>타일 추가</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Replace stored dashboard</source>
        <translation>저장된 대시보드 바꾸기</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It is replaced with the one shown here, and every client of this server then shows this one.</source>
        <translation>서버에 저장된 대시보드를 읽을 수 없습니다. 여기 보이는 대시보드로 바꾸며, 이후 이 서버의 모든 클라이언트가 이 대시보드를 보여 줍니다.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Choose dashboard</source>
        <translation>대시보드 고르기</translation>
    </message>
    <message>
        <source>Keep which dashboard?</source>
        <translation>어느 대시보드를 남길까요?</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while the changes made here were not stored yet. Keep this device&apos;s dashboard and store it over the server&apos;s, or take the server&apos;s and drop the changes made here.</source>
        <translation>여기서 바꾼 내용이 아직 저장되지 않은 동안 서버에 다른 대시보드가 저장되었습니다. 이 기기의 대시보드를 남겨 서버의 대시보드 위에 저장하거나, 서버의 대시보드를 가져오고 여기서 바꾼 내용을 버리세요.</translation>
    </message>
    <message>
        <source>Keep this device&apos;s</source>
        <translation>이 기기 것 남기기</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>서버 것 가져오기</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.</source>
        <translation>
            <numerusform>서버에 저장된 대시보드의 타일 %n개를 여기에 표시할 수 없습니다. 여기 표시된 대시보드로 바꾸면 그 타일은 서버에서 사라지고, 이 서버의 모든 클라이언트가 이 대시보드를 표시합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>다시 요청</translation>
    </message>
    <message>
        <source>Reading the dashboard stored on the server, to say what replacing it takes from there…</source>
        <translation>교체하면 서버에서 무엇이 사라지는지 알려 드리기 위해 서버에 저장된 대시보드를 읽는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>%1 — still to come</source>
        <translation>%1 — 다가올 시각</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — 지난 시각</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DeveloperToolsPage</name>
    <message>
        <source>Developer tools</source>
        <translation>개발자 도구</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>The server reports no address on its local network.</source>
        <translation>서버가 로컬 네트워크 주소를 알려 주지 않습니다.</translation>
    </message>
    <message>
        <source>Debug interface</source>
        <translation>디버그 인터페이스</translation>
    </message>
    <message>
        <source>The debug server is on.</source>
        <translation>디버그 서버가 켜져 있습니다.</translation>
    </message>
    <message>
        <source>The debug server is off. Switch it on in the server configuration to reach the debug interface.</source>
        <translation>디버그 서버가 꺼져 있습니다. 디버그 인터페이스를 사용하려면 서버 구성에서 켜세요.</translation>
    </message>
    <message>
        <source>The server&apos;s address is not known yet.</source>
        <translation>아직 서버 주소를 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The server has no web server to offer it on. Add one in the server configuration.</source>
        <translation>서버에 디버그 인터페이스를 제공할 웹 서버가 없습니다. 서버 구성에서 웹 서버를 추가하세요.</translation>
    </message>
    <message>
        <source>Open in a browser on the server&apos;s network:</source>
        <translation>서버 네트워크의 브라우저에서 여세요:</translation>
    </message>
    <message>
        <source>Open the debug interface</source>
        <translation>디버그 인터페이스 열기</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>서버 구성</translation>
    </message>
    <message>
        <source>Loading the server&apos;s addresses…</source>
        <translation>서버 주소를 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>EnergyConsumersPage</name>
    <message>
        <source>Every consumer is hidden from the energy view.</source>
        <translation>모든 소비 기기가 에너지 화면에서 숨겨져 있습니다.</translation>
    </message>
    <message>
        <source>No consumers measure their power.</source>
        <translation>전력을 측정하는 소비 기기가 없습니다.</translation>
    </message>
    <message>
        <source>Consumers in the energy view</source>
        <translation>에너지 화면의 소비 기기</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <translation>서버가 변경을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>Show in the energy view</source>
        <translation>에너지 화면에 표시</translation>
    </message>
    <message>
        <source>Hide from the energy view</source>
        <translation>에너지 화면에서 숨기기</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>현재 %1</translation>
    </message>
    <message>
        <source>Loading the consumers&apos; power…</source>
        <translation>소비 기기의 전력을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>EnergyFlows</name>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 kW</source>
        <translation>%1 kW</translation>
    </message>
    <message>
        <source>Producing %1</source>
        <translation>%1 생산 중</translation>
    </message>
    <message>
        <source>Not producing</source>
        <translation>생산 안 함</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 수전 중</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>%1 송전 중</translation>
    </message>
    <message>
        <source>No exchange</source>
        <translation>전력 교환 없음</translation>
    </message>
    <message>
        <source>Charging %1</source>
        <translation>%1 충전 중</translation>
    </message>
    <message>
        <source>Discharging %1</source>
        <translation>%1 방전 중</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Using %1</source>
        <translation>%1 사용 중</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>태양광</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>전력망</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>집</translation>
    </message>
    <message>
        <source>%1 → %2: %3</source>
        <translation>%1 → %2: %3</translation>
    </message>
</context>
<context>
    <name>EnergyHistoryPage</name>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>집</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>태양광</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>전력망</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Touch the chart to see a sample.</source>
        <translation>차트를 터치하면 해당 값이 표시됩니다.</translation>
    </message>
    <message>
        <source>Select a point on the chart to see its values.</source>
        <translation>차트에서 지점을 선택하면 해당 값이 표시됩니다.</translation>
    </message>
    <message>
        <source>Energy per period</source>
        <translation>기간별 에너지</translation>
    </message>
    <message>
        <source>Consumed</source>
        <translation>소비</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>생산</translation>
    </message>
    <message>
        <source>From grid</source>
        <translation>전력망에서</translation>
    </message>
    <message>
        <source>To grid</source>
        <translation>전력망으로</translation>
    </message>
    <message>
        <source>Loading the energy history…</source>
        <translation>에너지 기록을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>EnergyManager</name>
    <message>
        <source>The root meter could not be loaded.</source>
        <translation>주 계량기를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The power balance could not be loaded.</source>
        <translation>전력 수지를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>EnergyNowPage</name>
    <message>
        <source>Power now</source>
        <translation>현재 전력</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>태양광</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>전력망</translation>
    </message>
    <message>
        <source>No power flows</source>
        <translation>전력 흐름 없음</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>집</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Consumed in total</source>
        <translation>총 소비량</translation>
    </message>
    <message>
        <source>Produced in total</source>
        <translation>총 생산량</translation>
    </message>
    <message>
        <source>Taken from the grid</source>
        <translation>전력망에서 받은 전력량</translation>
    </message>
    <message>
        <source>Returned to the grid</source>
        <translation>전력망으로 보낸 전력량</translation>
    </message>
    <message>
        <source>Root meter</source>
        <translation>기준 계량기</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>선택 안 함</translation>
    </message>
    <message>
        <source>Choose another meter</source>
        <translation>다른 계량기 선택</translation>
    </message>
    <message>
        <source>Make %1 the root meter</source>
        <translation>%1 기기를 기준 계량기로 지정</translation>
    </message>
    <message>
        <source>Loading the power balance…</source>
        <translation>전력 균형을 불러오는 중…</translation>
    </message>
    <message>
        <source>Loading the root meter…</source>
        <translation>주 계량기를 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>EnergyPeriodBar</name>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>주</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>선택한 기간</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>이후</translation>
    </message>
</context>
<context>
    <name>EnergyStatistics</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>importing %1</source>
        <translation>%1 수전 중</translation>
    </message>
    <message>
        <source>exporting %1</source>
        <translation>%1 송전 중</translation>
    </message>
    <message>
        <source>no exchange</source>
        <translation>전력 교환 없음</translation>
    </message>
    <message>
        <source>charging %1</source>
        <translation>%1 충전 중</translation>
    </message>
    <message>
        <source>discharging %1</source>
        <translation>%1 방전 중</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>%1: home %2, solar %3, grid %4, battery %5</source>
        <translation>%1: 집 %2, 태양광 %3, 전력망 %4, 배터리 %5</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>데이터 없음</translation>
    </message>
    <message>
        <source>not loaded</source>
        <translation>불러오지 못함</translation>
    </message>
</context>
<context>
    <name>EnergyTexts</name>
    <message>
        <source>a value is missing.</source>
        <translation>값이 누락되었습니다.</translation>
    </message>
    <message>
        <source>a value is not valid.</source>
        <translation>값이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>the whole history</source>
        <translation>전체 기록</translation>
    </message>
    <message>
        <source>%1, %2–%3</source>
        <translation>%1, %2–%3</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n개 더</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy of %1 could not be loaded. %2</source>
        <translation>%1의 에너지를 불러올 수 없습니다. %2</translation>
    </message>
</context>
<context>
    <name>EnergyView</name>
    <message>
        <source>Now</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Consumers</source>
        <translation>소비 기기</translation>
    </message>
    <message>
        <source>This server keeps no energy history, so history is not available here. The live values stay in view.</source>
        <translation>이 서버는 에너지 기록을 보관하지 않으므로 여기서 기록을 볼 수 없습니다. 실시간 값은 계속 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>EvDashManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>계정을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>List the accounts</source>
        <translation>계정 목록 보기</translation>
    </message>
    <message>
        <source>Whether the dashboard is on could not be loaded.</source>
        <translation>대시보드가 켜져 있는지 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Read whether the dashboard is on</source>
        <translation>대시보드가 켜져 있는지 읽기</translation>
    </message>
</context>
<context>
    <name>EvDashSettingsPage</name>
    <message>
        <source>EV dashboard</source>
        <translation>전기차 대시보드</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>대시보드</translation>
    </message>
    <message>
        <source>Offer the EV dashboard on the local network</source>
        <translation>로컬 네트워크에 전기차 대시보드 제공</translation>
    </message>
    <message>
        <source>Switch the dashboard on</source>
        <translation>대시보드 켜기</translation>
    </message>
    <message>
        <source>Switch the dashboard off</source>
        <translation>대시보드 끄기</translation>
    </message>
    <message>
        <source>Reached in a browser on the local network at the server&apos;s address %1.</source>
        <translation>로컬 네트워크의 브라우저에서 서버 주소(%1)로 접속할 수 있습니다.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>No account may log in to the dashboard yet.</source>
        <translation>아직 대시보드에 로그인할 수 있는 계정이 없습니다.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>계정 제거</translation>
    </message>
    <message>
        <source>Remove the account “%1”? It can no longer log in to the dashboard.</source>
        <translation>“%1” 계정을 제거할까요? 이 계정으로 더 이상 대시보드에 로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>계정 추가</translation>
    </message>
    <message>
        <source>New dashboard account</source>
        <translation>새 대시보드 계정</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 추가</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>EvDashTexts</name>
    <message>
        <source>There is an account of that name already.</source>
        <translation>같은 이름의 계정이 이미 있습니다.</translation>
    </message>
    <message>
        <source>There is no such account on the server.</source>
        <translation>서버에 해당 계정이 없습니다.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>서버가 이 비밀번호를 허용하지 않습니다. 더 길거나 강력한 비밀번호를 선택하세요.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>서버가 “%1” 작업을 수행하지 못했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The server refused “%1”.</source>
        <translation>서버가 “%1” 작업을 거부했습니다.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>Loading favourites…</source>
        <translation>즐겨찾기 불러오는 중…</translation>
    </message>
    <message>
        <source>No favourites yet. A thing&apos;s menu in the list of things (a long press or a right click) makes it one.</source>
        <translation>아직 즐겨찾기가 없습니다. 기기 목록에서 기기 메뉴(길게 누르기 또는 오른쪽 클릭)를 열어 즐겨찾기에 추가하세요.</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>FolderTile</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>타일 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphTile</name>
    <message>
        <source>State not found</source>
        <translation>상태를 찾을 수 없음</translation>
    </message>
</context>
<context>
    <name>GroupPage</name>
    <message>
        <source>This group has no things any more.</source>
        <translation>이 그룹에 더 이상 기기가 없습니다.</translation>
    </message>
    <message>
        <source>Loading the group…</source>
        <translation>그룹을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>GroupsPage</name>
    <message>
        <source>No groups yet. Make one with the button below, or from a thing&apos;s menu in the list of things.</source>
        <translation>아직 그룹이 없습니다. 아래 버튼이나 기기 목록의 기기 메뉴에서 그룹을 만드세요.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Loading groups…</source>
        <translation>그룹을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>HistoryPeriod</name>
    <message>
        <source>%1, %2 – %3</source>
        <translation>%1, %2 – %3</translation>
    </message>
    <message>
        <source>%1, %2 – %3, %4</source>
        <translation>%1, %2 – %3, %4</translation>
    </message>
</context>
<context>
    <name>HistoryRangeDialog</name>
    <message>
        <source>Choose a period</source>
        <translation>기간 선택</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>The period must end after it begins.</source>
        <translation>기간의 종료가 시작보다 뒤여야 합니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>HostView</name>
    <message>
        <source>The address given on the command line, %1, is no server address.</source>
        <translation>명령줄에 지정한 주소(%1)는 서버 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The server at %1 is not the one saved here: it answered as %2. That address was removed from the saved server; the server may have moved or been replaced.</source>
        <translation>%1의 서버는 여기에 저장된 서버가 아닙니다(응답한 서버: %2). 저장된 서버에서 이 주소를 삭제했습니다. 서버가 이전되었거나 교체되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, but this program needs at least version %2. Please update the server.</source>
        <translation>이 서버의 프로토콜 버전(%1)은 이 프로그램에 비해 오래되었습니다. 버전 %2 이상이 필요합니다. 서버를 업데이트하세요.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, which is newer than this program supports (up to %2). Please update this program.</source>
        <translation>이 서버의 프로토콜 버전(%1)은 이 프로그램이 지원하는 버전(%2까지)보다 최신입니다. 이 프로그램을 업데이트하세요.</translation>
    </message>
</context>
<context>
    <name>IOLinkDialog</name>
    <message>
        <source>Link “%1”</source>
        <translation>“%1” 연결</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Follows</source>
        <translation>따라가기</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>제어하기</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>No other thing has a matching state.</source>
        <translation>일치하는 상태를 가진 다른 기기가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>Select image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
</context>
<context>
    <name>InterfacePage</name>
    <message>
        <source>None of these things can do that.</source>
        <translation>이 기기 중 그 작업을 할 수 있는 기기가 없습니다.</translation>
    </message>
    <message>
        <source>Some on</source>
        <translation>일부 켜짐</translation>
    </message>
    <message>
        <source>None on</source>
        <translation>모두 꺼짐</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>There are no things of this kind any more.</source>
        <translation>이 종류의 기기가 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop charging?</source>
        <translation>충전을 중지할까요?</translation>
    </message>
    <message numerus="yes">
        <source>%n charger(s) will stop charging now. Each charges again once switched on.</source>
        <translation>
            <numerusform>충전기 %n대가 지금 충전을 중지합니다. 다시 켜면 각각 다시 충전합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>충전 중지</translation>
    </message>
    <message>
        <source>Switch all on</source>
        <translation>모두 켜기</translation>
    </message>
    <message>
        <source>Switch all off</source>
        <translation>모두 끄기</translation>
    </message>
</context>
<context>
    <name>Interfaces</name>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>손가락</translation>
    </message>
    <message>
        <source>Access control systems</source>
        <translation>출입 통제 시스템</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>출입 허용됨</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>출입 거부됨</translation>
    </message>
    <message>
        <source>Connectable things</source>
        <translation>연결 가능한 기기</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Connected changed</source>
        <translation>연결 상태 변경됨</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>User is logged in</source>
        <translation>사용자 로그인됨</translation>
    </message>
    <message>
        <source>User login changed</source>
        <translation>사용자 로그인 상태 변경됨</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Simple closables</source>
        <translation>단순 개폐 장치</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Closables</source>
        <translation>개폐 장치</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Awnings</source>
        <translation>어닝</translation>
    </message>
    <message>
        <source>Barcode scanners</source>
        <translation>바코드 스캐너</translation>
    </message>
    <message>
        <source>Code scanned</source>
        <translation>코드 스캔됨</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Battery powered devices</source>
        <translation>배터리 구동 기기</translation>
    </message>
    <message>
        <source>Battery level is critical</source>
        <translation>배터리 잔량 위험</translation>
    </message>
    <message>
        <source>Battery level entered critical state</source>
        <translation>배터리 잔량이 위험 수준에 도달함</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>배터리 잔량</translation>
    </message>
    <message>
        <source>Battery level changed</source>
        <translation>배터리 잔량 변경됨</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Charging started or stopped</source>
        <translation>충전 시작 또는 중지됨</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>방전 중</translation>
    </message>
    <message>
        <source>Discharging started or stopped</source>
        <translation>방전 시작 또는 중지됨</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>전원 연결됨</translation>
    </message>
    <message>
        <source>Plugged in or out</source>
        <translation>전원 연결 또는 분리됨</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>블라인드</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>스위치</translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation>버튼 눌림</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>청소 로봇</translation>
    </message>
    <message>
        <source>Robot state</source>
        <translation>로봇 상태</translation>
    </message>
    <message>
        <source>Robot state changed</source>
        <translation>로봇 상태 변경됨</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>청소 시작</translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation>청소 중지</translation>
    </message>
    <message>
        <source>Pause cleaning</source>
        <translation>청소 일시 중지</translation>
    </message>
    <message>
        <source>Return to base</source>
        <translation>충전대로 복귀</translation>
    </message>
    <message>
        <source>Closable sensors</source>
        <translation>개폐 센서</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>닫힘</translation>
    </message>
    <message>
        <source>Opened or closed</source>
        <translation>열림 또는 닫힘</translation>
    </message>
    <message>
        <source>CO sensor</source>
        <translation>CO 센서</translation>
    </message>
    <message>
        <source>CO level</source>
        <translation>CO 농도</translation>
    </message>
    <message>
        <source>CO level changed</source>
        <translation>CO 농도 변경됨</translation>
    </message>
    <message>
        <source>CO2 sensor</source>
        <translation>CO2 센서</translation>
    </message>
    <message>
        <source>CO2 level</source>
        <translation>CO2 농도</translation>
    </message>
    <message>
        <source>CO2 level changed</source>
        <translation>CO2 농도 변경됨</translation>
    </message>
    <message>
        <source>Flammable gas sensor</source>
        <translation>가연성 가스 센서</translation>
    </message>
    <message>
        <source>Flammable gas level</source>
        <translation>가연성 가스 농도</translation>
    </message>
    <message>
        <source>Flammable gas level changed</source>
        <translation>가연성 가스 농도 변경됨</translation>
    </message>
    <message>
        <source>Powered things</source>
        <translation>전원 기기</translation>
    </message>
    <message>
        <source>Thing is turned on</source>
        <translation>기기 켜짐</translation>
    </message>
    <message>
        <source>A thing is turned on or off</source>
        <translation>기기가 켜지거나 꺼짐</translation>
    </message>
    <message>
        <source>Turn things on or off</source>
        <translation>기기 켜기/끄기</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Light is turned on</source>
        <translation>조명 켜짐</translation>
    </message>
    <message>
        <source>A light is turned on or off</source>
        <translation>조명이 켜지거나 꺼짐</translation>
    </message>
    <message>
        <source>Turn lights on or off</source>
        <translation>조명 켜기/끄기</translation>
    </message>
    <message>
        <source>Dimmable lights</source>
        <translation>밝기 조절 조명</translation>
    </message>
    <message>
        <source>Light&apos;s brightness is</source>
        <translation>조명 밝기</translation>
    </message>
    <message>
        <source>A light&apos;s brightness has changed</source>
        <translation>조명 밝기 변경됨</translation>
    </message>
    <message>
        <source>Set lights brightness</source>
        <translation>조명 밝기 설정</translation>
    </message>
    <message>
        <source>Color temperature light</source>
        <translation>색온도 조명</translation>
    </message>
    <message>
        <source>Lights color temperature is</source>
        <translation>조명 색온도</translation>
    </message>
    <message>
        <source>A lights color temperature has changed</source>
        <translation>조명 색온도 변경됨</translation>
    </message>
    <message>
        <source>Set lights color temperature</source>
        <translation>조명 색온도 설정</translation>
    </message>
    <message>
        <source>Color lights</source>
        <translation>컬러 조명</translation>
    </message>
    <message>
        <source>Light&apos;s color is</source>
        <translation>조명 색상</translation>
    </message>
    <message>
        <source>A light&apos;s color has changed</source>
        <translation>조명 색상 변경됨</translation>
    </message>
    <message>
        <source>Set lights color</source>
        <translation>조명 색상 설정</translation>
    </message>
    <message>
        <source>Conductivity sensors</source>
        <translation>전도도 센서</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation>전도도</translation>
    </message>
    <message>
        <source>Conductivity changed</source>
        <translation>전도도 변경됨</translation>
    </message>
    <message>
        <source>Daylight sensors</source>
        <translation>일광 센서</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>일광</translation>
    </message>
    <message>
        <source>Daylight changed</source>
        <translation>일광 변경됨</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>초인종</translation>
    </message>
    <message>
        <source>Doorbell pressed</source>
        <translation>초인종 눌림</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>전기차 충전기</translation>
    </message>
    <message>
        <source>EV charger</source>
        <translation>전기차 충전기</translation>
    </message>
    <message>
        <source>Charging changed</source>
        <translation>충전 상태 변경됨</translation>
    </message>
    <message>
        <source>Enable charging</source>
        <translation>충전 사용</translation>
    </message>
    <message>
        <source>Current power</source>
        <translation>현재 전력</translation>
    </message>
    <message>
        <source>Current power changed</source>
        <translation>현재 전력 변경됨</translation>
    </message>
    <message>
        <source>Electric cars</source>
        <translation>전기차</translation>
    </message>
    <message>
        <source>Closable things</source>
        <translation>개폐 가능한 기기</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>움직이는 중</translation>
    </message>
    <message>
        <source>Moving changed</source>
        <translation>움직임 상태 변경됨</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>난방</translation>
    </message>
    <message>
        <source>Heating enabled</source>
        <translation>난방 사용</translation>
    </message>
    <message>
        <source>Heating enabled changed</source>
        <translation>난방 사용 여부 변경됨</translation>
    </message>
    <message>
        <source>Enable heating</source>
        <translation>난방 사용</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>백분율</translation>
    </message>
    <message>
        <source>Percentage changed</source>
        <translation>백분율 변경됨</translation>
    </message>
    <message>
        <source>Set percentage</source>
        <translation>백분율 설정</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>냉방</translation>
    </message>
    <message>
        <source>Cooling enabled</source>
        <translation>냉방 사용</translation>
    </message>
    <message>
        <source>Cooling enabled changed</source>
        <translation>냉방 사용 여부 변경됨</translation>
    </message>
    <message>
        <source>Enable cooling</source>
        <translation>냉방 사용</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Media controllers</source>
        <translation>미디어 컨트롤러</translation>
    </message>
    <message>
        <source>Start playback</source>
        <translation>재생 시작</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>재생 중지</translation>
    </message>
    <message>
        <source>Pause playback</source>
        <translation>재생 일시 중지</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>이전으로 건너뛰기</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>다음으로 건너뛰기</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>빨리 감기</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>되감기</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>셔플</translation>
    </message>
    <message>
        <source>Shuffle changed</source>
        <translation>셔플 변경됨</translation>
    </message>
    <message>
        <source>Set shuffle</source>
        <translation>셔플 설정</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Repeat changed</source>
        <translation>반복 변경됨</translation>
    </message>
    <message>
        <source>Set repeat</source>
        <translation>반복 설정</translation>
    </message>
    <message>
        <source>Navigation pad</source>
        <translation>방향 패드</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>To</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Navigation pad with menu</source>
        <translation>메뉴가 있는 방향 패드</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>셔터</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>스마트 계량기</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>스마트 계량기</translation>
    </message>
    <message>
        <source>Total energy consumed</source>
        <translation>총 소비 에너지</translation>
    </message>
    <message>
        <source>Total consumed energy changed</source>
        <translation>총 소비 에너지 변경됨</translation>
    </message>
    <message>
        <source>Total energy produced</source>
        <translation>총 생산 에너지</translation>
    </message>
    <message>
        <source>Total produced energy changed</source>
        <translation>총 생산 에너지 변경됨</translation>
    </message>
    <message>
        <source>User access control systems</source>
        <translation>사용자 출입 통제 시스템</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Users changed</source>
        <translation>사용자 변경됨</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>사용자 추가</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>사용자 제거</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>지문 인식기</translation>
    </message>
    <message>
        <source>Garage doors</source>
        <translation>차고 문</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>작동</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>State changed</source>
        <translation>상태 변경됨</translation>
    </message>
    <message>
        <source>Intermediate position</source>
        <translation>중간 위치</translation>
    </message>
    <message>
        <source>Intermediate position changed</source>
        <translation>중간 위치 변경됨</translation>
    </message>
    <message>
        <source>Humidity sensors</source>
        <translation>습도 센서</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>습도</translation>
    </message>
    <message>
        <source>Humidity changed</source>
        <translation>습도 변경됨</translation>
    </message>
    <message>
        <source>Incoming events</source>
        <translation>수신 이벤트</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>트리거됨</translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>관개</translation>
    </message>
    <message>
        <source>Light sensors</source>
        <translation>조도 센서</translation>
    </message>
    <message>
        <source>Light intensity</source>
        <translation>조도</translation>
    </message>
    <message>
        <source>Light intensity changed</source>
        <translation>조도 변경됨</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>Long pressed</source>
        <translation>길게 누름</translation>
    </message>
    <message>
        <source>Media sources</source>
        <translation>미디어 소스</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Title changed</source>
        <translation>제목 변경됨</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Artist changed</source>
        <translation>아티스트 변경됨</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Collection changed</source>
        <translation>컬렉션 변경됨</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>앨범 아트</translation>
    </message>
    <message>
        <source>Artwork changed</source>
        <translation>앨범 아트 변경됨</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>미디어 플레이어</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>재생 상태</translation>
    </message>
    <message>
        <source>Playback status changed</source>
        <translation>재생 상태 변경됨</translation>
    </message>
    <message>
        <source>Set playback status</source>
        <translation>재생 상태 설정</translation>
    </message>
    <message>
        <source>Moisture sensors</source>
        <translation>토양 수분 센서</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>토양 수분</translation>
    </message>
    <message>
        <source>Moisture changed</source>
        <translation>토양 수분 변경됨</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>눌림</translation>
    </message>
    <message>
        <source>Button name</source>
        <translation>버튼 이름</translation>
    </message>
    <message>
        <source>Noise sensors</source>
        <translation>소음 센서</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>소음 수준</translation>
    </message>
    <message>
        <source>Noise level changed</source>
        <translation>소음 수준 변경됨</translation>
    </message>
    <message>
        <source>Notification services</source>
        <translation>알림 서비스</translation>
    </message>
    <message>
        <source>Message body</source>
        <translation>메시지 본문</translation>
    </message>
    <message>
        <source>Send notification</source>
        <translation>알림 보내기</translation>
    </message>
    <message>
        <source>Outgoing events</source>
        <translation>발신 이벤트</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Power sockets</source>
        <translation>콘센트</translation>
    </message>
    <message>
        <source>Powered</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>Turned on/off</source>
        <translation>켜짐/꺼짐</translation>
    </message>
    <message>
        <source>Turn on/off</source>
        <translation>켜기/끄기</translation>
    </message>
    <message>
        <source>Power switches</source>
        <translation>전원 스위치</translation>
    </message>
    <message>
        <source>Presence sensors</source>
        <translation>재실 감지 센서</translation>
    </message>
    <message>
        <source>Is present</source>
        <translation>재실 중</translation>
    </message>
    <message>
        <source>Presence changed</source>
        <translation>재실 상태 변경됨</translation>
    </message>
    <message>
        <source>Vibration sensors</source>
        <translation>진동 센서</translation>
    </message>
    <message>
        <source>Vibration detected</source>
        <translation>진동 감지됨</translation>
    </message>
    <message>
        <source>Pressure sensors</source>
        <translation>압력 센서</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>압력</translation>
    </message>
    <message>
        <source>Pressure changed</source>
        <translation>압력 변경됨</translation>
    </message>
    <message>
        <source>Smart locks</source>
        <translation>스마트 도어록</translation>
    </message>
    <message>
        <source>Unlatch</source>
        <translation>문 열기</translation>
    </message>
    <message>
        <source>Temperature sensors</source>
        <translation>온도 센서</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Temperature has changed</source>
        <translation>온도 변경됨</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>온도 조절기</translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation>목표 온도</translation>
    </message>
    <message>
        <source>Target temperature changed</source>
        <translation>목표 온도 변경됨</translation>
    </message>
    <message>
        <source>Set target temperature</source>
        <translation>목표 온도 설정</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>환기</translation>
    </message>
    <message>
        <source>Air flow rate</source>
        <translation>풍량</translation>
    </message>
    <message>
        <source>Air flow rate changed</source>
        <translation>풍량 변경됨</translation>
    </message>
    <message>
        <source>Set air flow rate</source>
        <translation>풍량 설정</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>스피커</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>음소거됨</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>Volume changed</source>
        <translation>음량 변경됨</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>음량 설정</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>음량 높이기</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>음량 낮추기</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>Weather condition</source>
        <translation>기상 상태</translation>
    </message>
    <message>
        <source>Weather condition changed</source>
        <translation>기상 상태 변경됨</translation>
    </message>
    <message>
        <source>Weather description</source>
        <translation>날씨 설명</translation>
    </message>
    <message>
        <source>Weather description changed</source>
        <translation>날씨 설명 변경됨</translation>
    </message>
    <message>
        <source>Temperature changed</source>
        <translation>온도 변경됨</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>풍속</translation>
    </message>
    <message>
        <source>Wind speed changed</source>
        <translation>풍속 변경됨</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>풍향</translation>
    </message>
    <message>
        <source>Wind direction changed</source>
        <translation>풍향 변경됨</translation>
    </message>
    <message>
        <source>Wind speed sensors</source>
        <translation>풍속 센서</translation>
    </message>
    <message>
        <source>Wireless devices</source>
        <translation>무선 기기</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>신호 강도</translation>
    </message>
    <message>
        <source>Signal strength changed</source>
        <translation>신호 강도 변경됨</translation>
    </message>
    <message>
        <source>Water sensors</source>
        <translation>누수 센서</translation>
    </message>
    <message>
        <source>Water detected</source>
        <translation>물 감지됨</translation>
    </message>
    <message>
        <source>Water detected changed</source>
        <translation>물 감지 상태 변경됨</translation>
    </message>
    <message>
        <source>Fire sensors</source>
        <translation>화재 센서</translation>
    </message>
    <message>
        <source>Fire detected</source>
        <translation>화재 감지됨</translation>
    </message>
    <message>
        <source>Fire detected changed</source>
        <translation>화재 감지 상태 변경됨</translation>
    </message>
</context>
<context>
    <name>IrrigationOneShot</name>
    <message>
        <source>Water once</source>
        <translation>한 번 물 주기</translation>
    </message>
    <message>
        <source>Cancel the watering</source>
        <translation>물 주기 취소</translation>
    </message>
    <message>
        <source>The watering %1 is removed from the server and does not take place.</source>
        <translation>%1 물 주기가 서버에서 제거되며 실행되지 않습니다.</translation>
    </message>
    <message>
        <source>No watering is planned.</source>
        <translation>예정된 물 주기가 없습니다.</translation>
    </message>
    <message>
        <source>A watering whose time is not known here</source>
        <translation>여기서 시간을 알 수 없는 물 주기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Plan a watering…</source>
        <translation>물 주기 예약…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, so it was removed again: it does not take place.</source>
        <translation>이 기기에 물 주기를 표시할 수 없어 다시 삭제했습니다. 물 주기는 실행되지 않습니다.</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, nor removed again: it still takes place. Remove the rule “%1” in the rules to stop it.</source>
        <translation>이 기기에 물 주기를 표시하지도, 다시 삭제하지도 못했습니다. 물 주기는 그대로 실행됩니다. 멈추려면 규칙에서 “%1” 규칙을 삭제하세요.</translation>
    </message>
    <message>
        <source>Loading the planned waterings…</source>
        <translation>예정된 물 주기를 불러오는 중…</translation>
    </message>
    <message>
        <source>Loading when this watering takes place…</source>
        <translation>이 물 주기가 언제인지 불러오는 중…</translation>
    </message>
    <message>
        <source>When this watering takes place could not be loaded.</source>
        <translation>이 물 주기가 언제인지 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>다시 요청</translation>
    </message>
</context>
<context>
    <name>JsonRpcClient</name>
    <message>
        <source>Something answers at this address, but not as a home server. Check the address and the port.</source>
        <translation>이 주소에서 응답이 있지만 홈 서버의 응답이 아닙니다. 주소와 포트를 확인하세요.</translation>
    </message>
    <message>
        <source>The server sent more data at once than this program accepts. The connection was closed; it is tried again later.</source>
        <translation>서버가 이 프로그램이 받을 수 있는 것보다 많은 데이터를 한 번에 보냈습니다. 연결을 닫았으며 나중에 다시 시도합니다.</translation>
    </message>
    <message>
        <source>The server refused to start a session. It is tried again later.</source>
        <translation>서버가 세션 시작을 거부했습니다. 나중에 다시 시도합니다.</translation>
    </message>
    <message>
        <source>The server did not say which server it is, so it cannot be trusted. It is tried again later.</source>
        <translation>서버가 어떤 서버인지 알려 주지 않아 신뢰할 수 없습니다. 나중에 다시 시도합니다.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed. Connect again only once you have checked and trusted the new certificate.</source>
        <translation>서버의 인증서가 변경되었습니다. 새 인증서를 확인하고 신뢰한 후에만 다시 연결하세요.</translation>
    </message>
    <message>
        <source>This encrypted connection shows a certificate never seen for this server before. Its sign-in is sent only once you have checked and trusted the certificate.</source>
        <translation>이 암호화된 연결에서 이 서버에 대해 처음 보는 인증서가 표시되었습니다. 인증서를 확인하고 신뢰한 후에만 로그인 정보가 전송됩니다.</translation>
    </message>
    <message>
        <source>The server did not answer in time. The connection was closed; it is tried again.</source>
        <translation>서버가 제때 응답하지 않았습니다. 연결을 닫았으며 다시 시도합니다.</translation>
    </message>
    <message>
        <source>This device cannot vouch for the server&apos;s certificate. %1 Nothing is connected unless you check and trust the certificate.</source>
        <translation>이 기기는 서버의 인증서를 보증할 수 없습니다. %1 인증서를 확인하고 신뢰하기 전에는 연결하지 않습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. The connection was closed; it is tried again.</source>
        <translation>서버의 응답을 읽을 수 없어 기기를 표시할 수 없습니다. 연결을 닫았으며 다시 시도합니다.</translation>
    </message>
    <message>
        <source>The server refused to list its things, so they cannot be shown. The connection was closed; it is tried again.</source>
        <translation>서버가 기기 목록을 보내기를 거부하여 표시할 수 없습니다. 연결을 닫았으며 다시 시도합니다.</translation>
    </message>
</context>
<context>
    <name>LinkSecurity</name>
    <message>
        <source>Encrypted. The server&apos;s certificate is the one remembered for it.</source>
        <translation>암호화됨. 서버의 인증서가 저장된 인증서와 같습니다.</translation>
    </message>
    <message>
        <source>Encrypted. The server&apos;s certificate was remembered at this first connection.</source>
        <translation>암호화됨. 이번 첫 연결에서 서버의 인증서를 저장했습니다.</translation>
    </message>
    <message>
        <source>Not encrypted. Others on the network can read and change what is sent.</source>
        <translation>암호화되지 않음. 네트워크의 다른 사람이 전송 내용을 읽고 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Through a remote proxy: encrypted only as far as the proxy, which sees the whole session. The server&apos;s certificate is not checked.</source>
        <translation>원격 프록시 경유: 프록시까지만 암호화되며, 프록시는 세션 전체를 볼 수 있습니다. 서버의 인증서는 확인하지 않습니다.</translation>
    </message>
    <message>
        <source>Through a remote proxy, not encrypted.</source>
        <translation>원격 프록시 경유, 암호화되지 않음.</translation>
    </message>
</context>
<context>
    <name>ListFetches</name>
    <message>
        <source>The server refused it without giving a reason.</source>
        <translation>서버가 이유 없이 거부했습니다.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>서버에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The server refused it: %1</source>
        <translation>서버가 거부했습니다: %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>서버가 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered.</source>
        <translation>서버가 응답하기 전에 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>서버의 응답을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ListPlaceholder</name>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>다시 요청</translation>
    </message>
    <message>
        <source>The server does not offer this.</source>
        <translation>서버가 이 기능을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ListenerDialog</name>
    <message>
        <source>Save listener</source>
        <translation>수신 인터페이스 저장</translation>
    </message>
    <message>
        <source>New listener</source>
        <translation>새 수신 인터페이스</translation>
    </message>
    <message>
        <source>Edit listener</source>
        <translation>수신 인터페이스 편집</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>로그인 필요</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>암호화(TLS)</translation>
    </message>
    <message>
        <source>Clients connected through this listener lose their connection when it is saved.</source>
        <translation>저장하면 이 수신 인터페이스로 연결된 클라이언트의 연결이 끊어집니다.</translation>
    </message>
    <message>
        <source>Another listener of the server uses port %1 already.</source>
        <translation>서버의 다른 수신 인터페이스가 이미 포트 %1을(를) 사용하고 있습니다.</translation>
    </message>
</context>
<context>
    <name>ListenerSection</name>
    <message>
        <source>Delete %1:%2</source>
        <translation>%1:%2 삭제</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>로그인 필요</translation>
    </message>
    <message>
        <source>No login</source>
        <translation>로그인 없음</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>암호화됨</translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation>암호화되지 않음</translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation>%1 제공</translation>
    </message>
    <message>
        <source>This app is connected through it.</source>
        <translation>이 앱이 이 인터페이스로 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete listener</source>
        <translation>수신 인터페이스 삭제</translation>
    </message>
    <message>
        <source>Delete the listener on %1:%2? Clients connected through it lose their connection, and nothing can reach the server there any more.</source>
        <translation>%1:%2의 수신 인터페이스를 삭제할까요? 이 인터페이스로 연결된 클라이언트의 연결이 끊어지며, 이후 이 주소로는 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, encrypted, path “%2”</source>
        <translation>포트 %1의 프록시 뒤, 암호화됨, 경로 “%2”</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, not encrypted, path “%2”</source>
        <translation>포트 %1의 프록시 뒤, 암호화되지 않음, 경로 “%2”</translation>
    </message>
</context>
<context>
    <name>ListenerTexts</name>
    <message>
        <source>the server does not have it (any more).</source>
        <translation>서버에 해당 항목이 없습니다(더 이상 없음).</translation>
    </message>
    <message>
        <source>the port cannot be used.</source>
        <translation>포트를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>the address is not valid.</source>
        <translation>주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation>값 중 하나가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>설정이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>the server has no certificate for encryption.</source>
        <translation>서버에 암호화용 인증서가 없습니다.</translation>
    </message>
    <message>
        <source>the server gave a reason this app does not know.</source>
        <translation>서버가 이 앱이 알 수 없는 이유를 반환했습니다.</translation>
    </message>
    <message>
        <source>This app reaches the server through the remote proxy, so the remote connection stays on. Connect to the server in its own network first, then switch it off.</source>
        <translation>이 앱은 원격 프록시를 통해 서버에 연결되어 있으므로 원격 연결이 유지됩니다. 먼저 서버와 같은 네트워크에서 서버에 연결한 다음 끄세요.</translation>
    </message>
    <message>
        <source>This app is connected to the server through this listener, so it cannot be deleted or cut off from here. Connect through another listener first.</source>
        <translation>이 앱이 이 수신 인터페이스를 통해 서버에 연결되어 있으므로 여기서 삭제하거나 차단할 수 없습니다. 먼저 다른 수신 인터페이스로 연결하세요.</translation>
    </message>
    <message>
        <source>Open to every network the server is on.</source>
        <translation>서버가 연결된 모든 네트워크에 열려 있습니다.</translation>
    </message>
    <message>
        <source>Open to the network of %1.</source>
        <translation>%1 네트워크에 열려 있습니다.</translation>
    </message>
    <message>
        <source>Anyone there can use the server without a login.</source>
        <translation>해당 네트워크의 누구나 로그인 없이 서버를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>What passes is not encrypted.</source>
        <translation>전송 내용이 암호화되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>LogRow</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>LogTexts</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>The server reported an error this app does not know.</source>
        <translation>서버가 이 앱이 알 수 없는 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>Times in %1, this device&apos;s time zone.</source>
        <translation>시간은 이 기기의 시간대인 %1 기준입니다.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>서버에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The log could not be loaded.</source>
        <translation>로그를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>사용자 이름 또는 비밀번호가 잘못되었습니다.</translation>
    </message>
    <message>
        <source>%1 asks you to sign in.</source>
        <translation>%1에서 로그인을 요청합니다.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>대신 서버의 버튼 사용</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>서버 목록으로</translation>
    </message>
</context>
<context>
    <name>MainViews</name>
    <message>
        <source>Things</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>충전기</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>대시보드</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
</context>
<context>
    <name>MainViewsPage</name>
    <message>
        <source>Main views</source>
        <translation>기본 화면</translation>
    </message>
    <message>
        <source>The views shown as tabs of every server. At least one stays shown.</source>
        <translation>모든 서버에서 탭으로 표시되는 화면입니다. 최소 하나는 표시되어야 합니다.</translation>
    </message>
</context>
<context>
    <name>ManualConnectionDialog</name>
    <message>
        <source>Manual address for %1</source>
        <translation>%1 수동 주소</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>접두사 길이</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>네임 서버</translation>
    </message>
    <message>
        <source>%1 takes this address on %2 at once. If this app reaches the server through %2 and the address is wrong for its network, this app loses the server, and someone may have to be at the device to set it right.</source>
        <translation>%1의 %2 인터페이스에 이 주소가 즉시 적용됩니다. 이 앱이 %2 인터페이스를 통해 서버에 연결되어 있는데 주소가 네트워크에 맞지 않으면 서버와의 연결이 끊어지며, 누군가 기기 앞에서 직접 바로잡아야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Manual connection</source>
        <translation>수동 연결</translation>
    </message>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” 요청을 보내지 못했습니다: 서버가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필수</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
</context>
<context>
    <name>ModbusRtuManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>서버의 직렬 포트를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The Modbus RTU masters could not be loaded.</source>
        <translation>Modbus RTU 마스터를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ModbusRtuMasterDialog</name>
    <message>
        <source>Add the master on %1</source>
        <translation>%1에 마스터 추가</translation>
    </message>
    <message>
        <source>Change the master on %1</source>
        <translation>%1의 마스터 변경</translation>
    </message>
    <message>
        <source>Add a Modbus RTU master</source>
        <translation>Modbus RTU 마스터 추가</translation>
    </message>
    <message>
        <source>Modbus RTU master settings</source>
        <translation>Modbus RTU 마스터 설정</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>시리얼 포트</translation>
    </message>
    <message>
        <source>Choose a port</source>
        <translation>포트 선택</translation>
    </message>
    <message>
        <source>The server has no free serial port.</source>
        <translation>서버에 사용 가능한 시리얼 포트가 없습니다.</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>패리티</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>데이터 비트</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>정지 비트</translation>
    </message>
    <message>
        <source>Timeout (ms)</source>
        <translation>제한 시간(ms)</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>재시도 횟수</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>보내는 중…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>이 서버는 직렬 포트 목록을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ModbusRtuSettingsPage</name>
    <message>
        <source>Modbus RTU</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>This server offers no Modbus RTU.</source>
        <translation>이 서버는 Modbus RTU를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter.</source>
        <translation>아직 Modbus RTU 마스터가 없습니다. RS-485 어댑터의 시리얼 포트에 마스터를 추가하세요.</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>설정 변경</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove Modbus master</source>
        <translation>Modbus 마스터 제거</translation>
    </message>
    <message>
        <source>Remove the Modbus RTU master on %1? The things that use it lose their connection.</source>
        <translation>%1의 Modbus RTU 마스터를 제거할까요? 이 마스터를 사용하는 기기의 연결이 끊어집니다.</translation>
    </message>
    <message>
        <source>Remove the master on %1</source>
        <translation>%1의 마스터 제거</translation>
    </message>
    <message>
        <source>Add a master</source>
        <translation>마스터 추가</translation>
    </message>
</context>
<context>
    <name>ModbusRtuTexts</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>패리티 없음</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>짝수</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>짝수 패리티</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>홀수</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>홀수 패리티</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>스페이스 패리티</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>마크</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>마크 패리티</translation>
    </message>
    <message>
        <source>Modbus RTU is not available on the server right now.</source>
        <translation>지금은 서버에서 Modbus RTU를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>This server does not support Modbus RTU.</source>
        <translation>이 서버는 Modbus RTU를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The server does not find this serial port. Is the adapter plugged in?</source>
        <translation>서버가 이 시리얼 포트를 찾지 못합니다. 어댑터가 연결되어 있나요?</translation>
    </message>
    <message>
        <source>The server does not know this Modbus master any more.</source>
        <translation>서버가 이 Modbus 마스터를 더 이상 알지 못합니다.</translation>
    </message>
    <message>
        <source>The server could not open the serial port with these settings.</source>
        <translation>서버가 이 설정으로 시리얼 포트를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The server does not accept this timeout.</source>
        <translation>서버가 이 제한 시간을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>The server refused the request.</source>
        <translation>서버가 요청을 거부했습니다.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>unknown parity</source>
        <translation>알 수 없는 패리티</translation>
    </message>
    <message>
        <source>unknown data bits</source>
        <translation>알 수 없는 데이터 비트</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>정지 비트 1</translation>
    </message>
    <message>
        <source>%1 stop bits</source>
        <translation>정지 비트 %1</translation>
    </message>
    <message>
        <source>unknown stop bits</source>
        <translation>알 수 없는 정지 비트</translation>
    </message>
    <message>
        <source>%1 baud, %2, %3, %4</source>
        <translation>%1 baud, %2, %3, %4</translation>
    </message>
    <message>
        <source>no retries</source>
        <translation>재시도 없음</translation>
    </message>
    <message>
        <source>Timeout %1 ms, %2</source>
        <translation>제한 시간 %1 ms, %2</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 baud</translation>
    </message>
    <message numerus="yes">
        <source>%n data bit(s)</source>
        <translation>
            <numerusform>데이터 비트 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retry(ies)</source>
        <translation>
            <numerusform>재시도 %n회</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MqttPage</name>
    <message>
        <source>MQTT broker</source>
        <translation>MQTT 브로커</translation>
    </message>
    <message>
        <source>Broker interfaces</source>
        <translation>브로커 수신 인터페이스</translation>
    </message>
    <message>
        <source>The broker listens nowhere.</source>
        <translation>브로커가 수신 대기 중인 곳이 없습니다.</translation>
    </message>
    <message>
        <source>Client policies</source>
        <translation>클라이언트 정책</translation>
    </message>
    <message>
        <source>Add a client policy</source>
        <translation>클라이언트 정책 추가</translation>
    </message>
    <message>
        <source>Search by client, user or topic</source>
        <translation>클라이언트, 사용자 또는 토픽으로 검색</translation>
    </message>
    <message>
        <source>No client policy matches the search.</source>
        <translation>검색과 일치하는 클라이언트 정책이 없습니다.</translation>
    </message>
    <message>
        <source>No client may log in.</source>
        <translation>로그인할 수 있는 클라이언트가 없습니다.</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>사용자 %1</translation>
    </message>
    <message>
        <source>Publishes to %1 · subscribes to %2</source>
        <translation>%1에 게시 · %2 구독</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete client policy</source>
        <translation>클라이언트 정책 삭제</translation>
    </message>
    <message>
        <source>Delete the policy of “%1”? That client can no longer sign in to the broker, and loses its connection if it is connected now.</source>
        <translation>“%1”의 정책을 삭제할까요? 해당 클라이언트는 더 이상 브로커에 로그인할 수 없으며, 지금 연결되어 있다면 연결이 끊어집니다.</translation>
    </message>
    <message>
        <source>Delete the policy of %1</source>
        <translation>%1의 정책 삭제</translation>
    </message>
</context>
<context>
    <name>MqttPolicyPage</name>
    <message>
        <source>New client policy</source>
        <translation>새 클라이언트 정책</translation>
    </message>
    <message>
        <source>Client policy</source>
        <translation>클라이언트 정책</translation>
    </message>
    <message>
        <source>Save the policy of %1</source>
        <translation>%1의 정책 저장</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>클라이언트</translation>
    </message>
    <message>
        <source>Client id</source>
        <translation>클라이언트 ID</translation>
    </message>
    <message>
        <source>Another policy has this client id already.</source>
        <translation>다른 정책에 이미 이 클라이언트 ID가 있습니다.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>May publish to</source>
        <translation>게시 허용 토픽</translation>
    </message>
    <message>
        <source>May subscribe to</source>
        <translation>구독 허용 토픽</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>변경 사항을 버릴까요?</translation>
    </message>
    <message>
        <source>The new policy is not saved.</source>
        <translation>새 정책이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The changes to this policy are not saved.</source>
        <translation>이 정책의 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Loading the other client policies…</source>
        <translation>다른 클라이언트 정책을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>NetworkInfo</name>
    <message>
        <source>The server&apos;s network interfaces could not be loaded.</source>
        <translation>서버의 네트워크 인터페이스를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>서버의 응답에 목록이 없습니다.</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacePage</name>
    <message>
        <source>The server no longer lists this interface.</source>
        <translation>서버가 더 이상 이 인터페이스를 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>인덱스</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Administrative state</source>
        <translation>관리 상태</translation>
    </message>
    <message>
        <source>Link state</source>
        <translation>링크 상태</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>관리</translation>
    </message>
    <message>
        <source>IPv4 addresses</source>
        <translation>IPv4 주소</translation>
    </message>
    <message>
        <source>IPv6 addresses</source>
        <translation>IPv6 주소</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>The Wi-Fi networks around could not be loaded.</source>
        <translation>주변 Wi-Fi 네트워크를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The network devices could not be loaded.</source>
        <translation>네트워크 장치를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The state of the server&apos;s network manager could not be loaded.</source>
        <translation>서버 네트워크 관리자의 상태를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NetworkManagerPage</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” 요청을 보내지 못했습니다: 서버가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Switch networking on</source>
        <translation>네트워크 켜기</translation>
    </message>
    <message>
        <source>Switch networking off?</source>
        <translation>네트워크를 끌까요?</translation>
    </message>
    <message>
        <source>%1 drops all its network connections, wired and Wi-Fi. This app loses the server, and someone may have to be at the device to switch networking on again.</source>
        <translation>%1의 유선 및 Wi-Fi 네트워크 연결이 모두 끊어집니다. 이 앱과 서버의 연결도 끊어지며, 누군가 기기 앞에서 직접 네트워크를 다시 켜야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Switch networking off</source>
        <translation>네트워크 끄기</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on</source>
        <translation>Wi-Fi 켜기</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off?</source>
        <translation>Wi-Fi를 끌까요?</translation>
    </message>
    <message>
        <source>%1 leaves its Wi-Fi networks. If this app reaches the server over Wi-Fi, it loses the server, and someone may have to be at the device to switch Wi-Fi on again.</source>
        <translation>%1의 Wi-Fi 네트워크 연결이 끊어집니다. 이 앱이 Wi-Fi로 서버에 연결되어 있다면 서버와의 연결이 끊어지며, 누군가 기기 앞에서 직접 Wi-Fi를 다시 켜야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off</source>
        <translation>Wi-Fi 끄기</translation>
    </message>
    <message>
        <source>The network manager of this server is not available, so its network settings cannot be shown or changed here.</source>
        <translation>이 서버의 네트워크 관리자를 사용할 수 없어 여기서 네트워크 설정을 표시하거나 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Networking</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>유선</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsPage</name>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Network back-end: %1</source>
        <translation>네트워크 백엔드: %1</translation>
    </message>
    <message>
        <source>Network back-end: %1 (not running)</source>
        <translation>네트워크 백엔드: %1(실행 중 아님)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>모두 보기</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No network interface to show.</source>
        <translation>표시할 네트워크 인터페이스가 없습니다.</translation>
    </message>
</context>
<context>
    <name>NetworkTexts</name>
    <message>
        <source>Ethernet</source>
        <translation>이더넷</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Loopback</source>
        <translation>루프백</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>브리지</translation>
    </message>
    <message>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <source>Tunnel (TUN)</source>
        <translation>터널(TUN)</translation>
    </message>
    <message>
        <source>Tunnel (TAP)</source>
        <translation>터널(TAP)</translation>
    </message>
    <message>
        <source>Unknown kind</source>
        <translation>알 수 없는 종류</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>링크 없음</translation>
    </message>
    <message>
        <source>Waiting for the link</source>
        <translation>링크 대기 중</translation>
    </message>
    <message>
        <source>Link partly up</source>
        <translation>링크 일부 연결됨</translation>
    </message>
    <message>
        <source>Link up, no address</source>
        <translation>링크 연결됨, 주소 없음</translation>
    </message>
    <message>
        <source>Part of a bridge or bond</source>
        <translation>브리지 또는 본딩의 일부</translation>
    </message>
    <message>
        <source>Local address only</source>
        <translation>로컬 주소만 있음</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Waiting to be set up</source>
        <translation>설정 대기 중</translation>
    </message>
    <message>
        <source>Waiting for its settings</source>
        <translation>설정값 대기 중</translation>
    </message>
    <message>
        <source>Being set up</source>
        <translation>설정 중</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>설정됨</translation>
    </message>
    <message>
        <source>Not managed</source>
        <translation>관리되지 않음</translation>
    </message>
    <message>
        <source>Setting up failed</source>
        <translation>설정 실패</translation>
    </message>
    <message>
        <source>Going away</source>
        <translation>제거되는 중</translation>
    </message>
    <message>
        <source>NetworkManager</source>
        <translation>NetworkManager</translation>
    </message>
    <message>
        <source>systemd-networkd</source>
        <translation>systemd-networkd</translation>
    </message>
    <message>
        <source>No network back-end</source>
        <translation>네트워크 백엔드 없음</translation>
    </message>
    <message>
        <source>Asleep: networking is off</source>
        <translation>절전: 네트워크 꺼짐</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>연결 끊는 중</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Connected to the local network only</source>
        <translation>로컬 네트워크에만 연결됨</translation>
    </message>
    <message>
        <source>Connected to the site, without internet</source>
        <translation>사이트에 연결됨, 인터넷 없음</translation>
    </message>
    <message>
        <source>Connected to the internet</source>
        <translation>인터넷에 연결됨</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>준비 중</translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation>구성 중</translation>
    </message>
    <message>
        <source>Waiting for a password</source>
        <translation>비밀번호 대기 중</translation>
    </message>
    <message>
        <source>Getting an address</source>
        <translation>주소 받는 중</translation>
    </message>
    <message>
        <source>Checking the connection</source>
        <translation>연결 확인 중</translation>
    </message>
    <message>
        <source>Waiting for further connections</source>
        <translation>추가 연결 대기 중</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Ad hoc</source>
        <translation>애드혹</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>클라이언트</translation>
    </message>
    <message>
        <source>Access point</source>
        <translation>액세스 포인트</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>알 수 없는 모드</translation>
    </message>
    <message>
        <source>An unknown error happened.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The server has no Wi-Fi.</source>
        <translation>서버에 Wi-Fi가 없습니다.</translation>
    </message>
    <message>
        <source>The Wi-Fi network was not found.</source>
        <translation>Wi-Fi 네트워크를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The network interface was not found.</source>
        <translation>네트워크 인터페이스를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>This interface cannot do that.</source>
        <translation>이 인터페이스에서는 그 작업을 할 수 없습니다.</translation>
    </message>
    <message>
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi가 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Joining the Wi-Fi network failed. Check the password.</source>
        <translation>Wi-Fi 네트워크에 연결하지 못했습니다. 비밀번호를 확인하세요.</translation>
    </message>
    <message>
        <source>Networking is switched off.</source>
        <translation>네트워크가 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s network manager is not available.</source>
        <translation>서버의 네트워크 관리자를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings are not valid.</source>
        <translation>설정이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The server does not support this.</source>
        <translation>서버가 이 기능을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Joining the network…</source>
        <translation>네트워크에 연결하는 중…</translation>
    </message>
    <message>
        <source>Checking the password…</source>
        <translation>비밀번호 확인 중…</translation>
    </message>
    <message>
        <source>Getting an address…</source>
        <translation>주소 받는 중…</translation>
    </message>
    <message>
        <source>Joined; asking the device for its address…</source>
        <translation>연결되었습니다. 기기에 주소를 요청하는 중…</translation>
    </message>
    <message>
        <source>Sending the network to the device…</source>
        <translation>기기로 네트워크 정보를 보내는 중…</translation>
    </message>
    <message>
        <source>2.4 GHz</source>
        <translation>2.4 GHz</translation>
    </message>
    <message>
        <source>5 GHz</source>
        <translation>5 GHz</translation>
    </message>
    <message>
        <source>6 GHz</source>
        <translation>6 GHz</translation>
    </message>
    <message>
        <source>Still missing: an address and a gateway.</source>
        <translation>아직 입력하지 않은 항목: 주소, 게이트웨이.</translation>
    </message>
    <message>
        <source>Still missing: an address.</source>
        <translation>아직 입력하지 않은 항목: 주소.</translation>
    </message>
    <message>
        <source>Still missing: a gateway.</source>
        <translation>아직 입력하지 않은 항목: 게이트웨이.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The gateway is not a valid address.</source>
        <translation>게이트웨이가 올바른 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The name server is not a valid address.</source>
        <translation>네임 서버가 올바른 주소가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>NewGroupDialog</name>
    <message>
        <source>New group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>There is a group of this name already.</source>
        <translation>같은 이름의 그룹이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>First thing in it</source>
        <translation>첫 번째 기기</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>기기 선택</translation>
    </message>
    <message>
        <source>Loading the groups…</source>
        <translation>그룹을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>NewRulePage</name>
    <message>
        <source>New rule</source>
        <translation>새 규칙</translation>
    </message>
    <message>
        <source>No template fits this thing.</source>
        <translation>이 기기에 맞는 템플릿이 없습니다.</translation>
    </message>
    <message>
        <source>No template fits the things of this server.</source>
        <translation>이 서버의 기기에 맞는 템플릿이 없습니다.</translation>
    </message>
    <message>
        <source>Create a rule by hand</source>
        <translation>직접 규칙 만들기</translation>
    </message>
</context>
<context>
    <name>NewZoneDialog</name>
    <message>
        <source>New zone</source>
        <translation>새 구역</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Name of the zone</source>
        <translation>구역 이름</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>온도 조절기</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>밸브</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>창문 센서</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>실내 센서</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>실외 센서</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>NfcHelper</name>
    <message>
        <source>NFC tag scanning is not available.</source>
        <translation>NFC 태그를 스캔할 수 없습니다.</translation>
    </message>
    <message>
        <source>Proprietary tag</source>
        <translation>독점 규격 태그</translation>
    </message>
    <message>
        <source>NFC tag type 1</source>
        <translation>NFC 태그 유형 1</translation>
    </message>
    <message>
        <source>NFC tag type 2</source>
        <translation>NFC 태그 유형 2</translation>
    </message>
    <message>
        <source>NFC tag type 3</source>
        <translation>NFC 태그 유형 3</translation>
    </message>
    <message>
        <source>NFC tag type 4</source>
        <translation>NFC 태그 유형 4</translation>
    </message>
    <message>
        <source>NFC tag type 4A</source>
        <translation>NFC 태그 유형 4A</translation>
    </message>
    <message>
        <source>NFC tag type 4B</source>
        <translation>NFC 태그 유형 4B</translation>
    </message>
    <message>
        <source>MIFARE tag</source>
        <translation>MIFARE 태그</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>NDEF</source>
        <translation>NDEF</translation>
    </message>
    <message>
        <source>Tag-specific</source>
        <translation>태그 전용</translation>
    </message>
    <message>
        <source>The RFID tag UID could not be read.</source>
        <translation>RFID 태그 UID를 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NfcWritePage</name>
    <message>
        <source>Write NFC tag</source>
        <translation>NFC 태그 쓰기</translation>
    </message>
    <message>
        <source>Writing the tag… Keep it close to the device.</source>
        <translation>태그에 쓰는 중… 태그를 기기에 가까이 대고 있으세요.</translation>
    </message>
    <message>
        <source>The tag has been written.</source>
        <translation>태그에 썼습니다.</translation>
    </message>
    <message>
        <source>The tag could not be written. Check that it is writable and large enough, then try again.</source>
        <translation>태그에 쓸 수 없습니다. 쓰기 가능하고 용량이 충분한지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Waiting for a tag: hold it close to the device.</source>
        <translation>태그 대기 중: 태그를 기기에 가까이 대세요.</translation>
    </message>
    <message>
        <source>Add the actions, then press “Write tag” and hold a tag close to the device.</source>
        <translation>동작을 추가한 다음 “태그 쓰기”를 누르고 태그를 기기에 가까이 대세요.</translation>
    </message>
    <message>
        <source>This thing is no longer on the server.</source>
        <translation>이 기기는 더 이상 서버에 없습니다.</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Actions on the tag</source>
        <translation>태그의 동작</translation>
    </message>
    <message>
        <source>No actions yet. Add the ones the tag should run.</source>
        <translation>아직 동작이 없습니다. 태그로 실행할 동작을 추가하세요.</translation>
    </message>
    <message>
        <source>Remove this action</source>
        <translation>이 동작 제거</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>동작 추가</translation>
    </message>
    <message>
        <source>One of the values is a password. Anyone who holds a phone to the tag can read it.</source>
        <translation>값 중 하나가 비밀번호입니다. 휴대폰을 태그에 대는 누구나 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Write tag</source>
        <translation>태그 쓰기</translation>
    </message>
    <message>
        <source>This device has no NFC adapter switched on.</source>
        <translation>이 기기에 켜진 NFC 어댑터가 없습니다.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message numerus="yes">
        <source>Required tag size: %n byte(s)</source>
        <translation>
            <numerusform>필요한 태그 용량: %n바이트</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NgwLanPage</name>
    <message>
        <source>Gateway LAN</source>
        <translation>게이트웨이 LAN</translation>
    </message>
    <message>
        <source>the LAN interface</source>
        <translation>LAN 인터페이스</translation>
    </message>
    <message>
        <source>The server could not change the gateway LAN.</source>
        <translation>서버가 게이트웨이 LAN을 변경하지 못했습니다.</translation>
    </message>
    <message>
        <source>Run a local network of its own on the LAN interface</source>
        <translation>LAN 인터페이스에서 자체 로컬 네트워크 운영</translation>
    </message>
    <message>
        <source>Switch the LAN on</source>
        <translation>LAN 켜기</translation>
    </message>
    <message>
        <source>Switch the gateway LAN off?</source>
        <translation>게이트웨이 LAN을 끌까요?</translation>
    </message>
    <message>
        <source>The devices on %1 lose their network. If this app reaches the server through it, it loses the server.</source>
        <translation>%1에 연결된 기기의 네트워크가 끊어집니다. 이 앱이 이를 통해 서버에 연결되어 있다면 서버와의 연결도 끊어집니다.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Switch the LAN off</source>
        <translation>LAN 끄기</translation>
    </message>
    <message>
        <source>From the LAN, devices reach</source>
        <translation>LAN의 기기가 접근할 수 있는 범위</translation>
    </message>
    <message>
        <source>Nothing of the server</source>
        <translation>서버 접근 불가</translation>
    </message>
    <message>
        <source>The server&apos;s own services</source>
        <translation>서버 자체 서비스</translation>
    </message>
    <message>
        <source>All ports of the server</source>
        <translation>서버의 모든 포트</translation>
    </message>
    <message>
        <source>Access: %1</source>
        <translation>접근: %1</translation>
    </message>
    <message>
        <source>Open all ports?</source>
        <translation>모든 포트를 열까요?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach every service of the server, also those meant only for the home&apos;s own network and those without a login.</source>
        <translation>그러면 %1의 모든 기기가 서버의 모든 서비스에 접근할 수 있습니다. 집 네트워크 전용 서비스와 로그인이 없는 서비스도 포함됩니다.</translation>
    </message>
    <message>
        <source>Open all ports</source>
        <translation>모든 포트 열기</translation>
    </message>
    <message>
        <source>Share the server&apos;s internet connection with the LAN</source>
        <translation>서버의 인터넷 연결을 LAN과 공유</translation>
    </message>
    <message>
        <source>Stop sharing the internet connection</source>
        <translation>인터넷 연결 공유 중지</translation>
    </message>
    <message>
        <source>Share the internet connection?</source>
        <translation>인터넷 연결을 공유할까요?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach the internet through the server, and the internet traffic of the home&apos;s connection carries theirs too.</source>
        <translation>그러면 %1의 모든 기기가 서버를 통해 인터넷에 접속할 수 있으며, 이 기기들의 트래픽도 집 인터넷 회선을 사용합니다.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Share the internet connection</source>
        <translation>인터넷 연결 공유</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>LAN interface</source>
        <translation>LAN 인터페이스</translation>
    </message>
    <message>
        <source>Internet through</source>
        <translation>인터넷 연결 경로</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>서브넷</translation>
    </message>
    <message>
        <source>Server&apos;s address</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>Addresses handed out</source>
        <translation>할당 주소 범위</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ~ %2</translation>
    </message>
    <message>
        <source>Ports of the server&apos;s services</source>
        <translation>서버 서비스 포트</translation>
    </message>
    <message>
        <source>Loading the gateway LAN&apos;s configuration…</source>
        <translation>게이트웨이 LAN 구성을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>NgwManager</name>
    <message>
        <source>The gateway LAN&apos;s configuration could not be loaded.</source>
        <translation>게이트웨이 LAN 구성을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>서버 메시지: %1</translation>
    </message>
</context>
<context>
    <name>OneShotWatering</name>
    <message>
        <source>Water %1 once</source>
        <translation>%1 한 번 물 주기</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 ~ %3</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>The server did not start the installation.</source>
        <translation>서버가 설치를 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>Install version %1 of “%2” on %3?</source>
        <translation>“%2” 버전 %1 패키지를 %3에 설치할까요?</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>The server may restart while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>설치 중 서버가 다시 시작될 수 있습니다. 이 앱의 연결이 잠시 끊어지며, 서버가 돌아올 때까지 충전이 일시 중지될 수 있습니다.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup” on the updates page.</source>
        <translation>서버에 최근 백업이 없나요? 취소한 후 먼저 업데이트 페이지의 “백업 만들기”로 백업을 만드세요.</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>설치 요청을 보내지 못했습니다: 서버가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The server no longer lists this package.</source>
        <translation>서버가 더 이상 이 패키지를 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>설치 안 됨</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <translation>“%1” 패키지를 제거할까요?</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? What it does for the home stops.</source>
        <translation>서버에서 “%1” 패키지를 제거할까요? 이 패키지가 집에서 수행하던 기능이 중지됩니다.</translation>
    </message>
    <message>
        <source>The server removes the package.</source>
        <translation>서버가 패키지를 제거합니다.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>변경 사항</translation>
    </message>
    <message>
        <source>Update “%2” on %3 to version %1?</source>
        <translation>%3의 “%2”을(를) 버전 %1(으)로 업데이트할까요?</translation>
    </message>
    <message>
        <source>Install “%1”?</source>
        <translation>“%1”을(를) 설치할까요?</translation>
    </message>
    <message>
        <source>Update “%1”?</source>
        <translation>“%1”을(를) 업데이트할까요?</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 설치</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 업데이트</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pairing</source>
        <translation>페어링</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 Please try again.</source>
        <translation>%1 다시 시도하세요.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Signed in. Finishing the pairing…</source>
        <translation>로그인되었습니다. 페어링을 마치는 중…</translation>
    </message>
    <message>
        <source>Loading the sign-in page…</source>
        <translation>로그인 페이지 불러오는 중…</translation>
    </message>
    <message>
        <source>The sign-in page went on to an address that is no web page; it was not opened.</source>
        <translation>로그인 페이지가 웹 페이지가 아닌 주소로 이동하여 열지 않았습니다.</translation>
    </message>
    <message>
        <source>The sign-in page could not be loaded here. Sign in in your browser instead.</source>
        <translation>여기서 로그인 페이지를 불러올 수 없습니다. 대신 브라우저에서 로그인하세요.</translation>
    </message>
    <message>
        <source>Sign in on this page in your browser:</source>
        <translation>브라우저에서 이 페이지에 로그인하세요:</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message>
        <source>The server gave no web page to sign in at, so nothing is opened.</source>
        <translation>서버가 로그인할 웹 페이지를 제공하지 않아 아무것도 열지 않습니다.</translation>
    </message>
    <message>
        <source>When the browser says the sign-in is done, paste the address it shows here:</source>
        <translation>브라우저에 로그인이 완료되었다고 표시되면, 표시된 주소를 여기에 붙여 넣으세요:</translation>
    </message>
    <message>
        <source>This is not the address a finished sign-in ends on.</source>
        <translation>로그인 완료 후 이동하는 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, encrypted.</source>
        <translation>%1의 로그인 페이지, 암호화됨.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, not encrypted: what you type here can be read on the network.</source>
        <translation>%1의 로그인 페이지, 암호화되지 않음: 여기에 입력한 내용은 네트워크에서 읽힐 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ParamEditor</name>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>줄이기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>늘리기</translation>
    </message>
</context>
<context>
    <name>PeriodDialog</name>
    <message>
        <source>New period on %1</source>
        <translation>%1 새 시간대</translation>
    </message>
    <message>
        <source>The period must end after it starts.</source>
        <translation>종료 시각이 시작 시각보다 뒤여야 합니다.</translation>
    </message>
    <message>
        <source>The period overlaps another period of this day.</source>
        <translation>이 시간대가 같은 날의 다른 시간대와 겹칩니다.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PluginConfigManager</name>
    <message>
        <source>The plugin&apos;s settings could not be loaded.</source>
        <translation>플러그인 설정을 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PluginSettingsPage</name>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>서버와의 연결이 끊어졌습니다. 이 페이지를 닫습니다.</translation>
    </message>
    <message>
        <source>The plugin is no longer there. This page closes.</source>
        <translation>플러그인이 더 이상 없습니다. 이 페이지를 닫습니다.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Nothing was saved: the plugin&apos;s settings could not be loaded from the server.</source>
        <translation>저장하지 않았습니다: 서버에서 플러그인 설정을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>설정을 저장하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>No settings to show.</source>
        <translation>표시할 설정이 없습니다.</translation>
    </message>
</context>
<context>
    <name>PluginsPage</name>
    <message>
        <source>Plugins</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>플러그인 검색</translation>
    </message>
    <message>
        <source>No plugin matches the search.</source>
        <translation>검색과 일치하는 플러그인이 없습니다.</translation>
    </message>
    <message>
        <source>No plugin of this server has settings.</source>
        <translation>이 서버에 설정이 있는 플러그인이 없습니다.</translation>
    </message>
    <message>
        <source>Loading plugins…</source>
        <translation>플러그인을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>PrivacyPolicyDialog</name>
    <message>
        <source>Accept</source>
        <translation>동의</translation>
    </message>
</context>
<context>
    <name>ProblemPage</name>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Can&apos;t use this server</source>
        <translation>이 서버를 사용할 수 없음</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>서버 목록으로</translation>
    </message>
</context>
<context>
    <name>PushButtonPage</name>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>That did not work</source>
        <translation>실패했습니다</translation>
    </message>
    <message>
        <source>Press the button on your server</source>
        <translation>서버의 버튼을 누르세요</translation>
    </message>
    <message>
        <source>The server did not confirm the button press.</source>
        <translation>서버가 버튼 누름을 확인하지 않았습니다.</translation>
    </message>
    <message>
        <source>The server lets this device in once its button is pressed.</source>
        <translation>서버의 버튼을 누르면 이 기기의 접속이 허용됩니다.</translation>
    </message>
    <message>
        <source>Press the button over Bluetooth</source>
        <translation>Bluetooth로 버튼 누르기</translation>
    </message>
    <message>
        <source>The button press was sent to the new server.</source>
        <translation>새 서버로 버튼 누름을 보냈습니다.</translation>
    </message>
    <message>
        <source>The new server is still linked to this device over Bluetooth.</source>
        <translation>새 서버가 아직 Bluetooth로 이 기기와 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Sign in with a password instead</source>
        <translation>대신 비밀번호로 로그인</translation>
    </message>
</context>
<context>
    <name>RemoveThingDialog</name>
    <message>
        <source>Rules use this thing</source>
        <translation>이 기기를 사용하는 규칙</translation>
    </message>
    <message>
        <source>A rule this app does not list</source>
        <translation>이 앱에 표시되지 않는 규칙</translation>
    </message>
    <message>
        <source>“%1” is used by these rules:</source>
        <translation>“%1” 기기를 사용하는 규칙:</translation>
    </message>
    <message>
        <source>Remove the rules together with the thing, or update them so that they no longer use it.</source>
        <translation>기기와 함께 규칙을 제거하거나, 규칙이 더 이상 이 기기를 사용하지 않도록 수정하세요.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update rules</source>
        <translation>규칙 수정</translation>
    </message>
    <message>
        <source>Remove with rules</source>
        <translation>규칙과 함께 제거</translation>
    </message>
</context>
<context>
    <name>ReportProfilePage</name>
    <message>
        <source>Edit report profile</source>
        <translation>보고서 프로필 편집</translation>
    </message>
    <message>
        <source>New report profile</source>
        <translation>새 보고서 프로필</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 저장</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 추가</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>보고서 발신자</translation>
    </message>
    <message>
        <source>The name the report is sent under</source>
        <translation>보고서를 보낼 때 사용할 이름</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>수신자</translation>
    </message>
    <message>
        <source>E-mail addresses, separated by commas</source>
        <translation>이메일 주소(쉼표로 구분)</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>대상</translation>
    </message>
    <message>
        <source>All cars and chargers</source>
        <translation>모든 차량 및 충전기</translation>
    </message>
    <message>
        <source>Chosen chargers</source>
        <translation>선택한 충전기</translation>
    </message>
    <message>
        <source>Chosen cars</source>
        <translation>선택한 차량</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>주기</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>분기별</translation>
    </message>
    <message>
        <source>Every few days</source>
        <translation>며칠마다</translation>
    </message>
    <message>
        <source>Send time</source>
        <translation>발송 시각</translation>
    </message>
    <message>
        <source>Nothing was sent: the server is not reachable or keeps no report profiles.</source>
        <translation>보내지 못했습니다: 서버에 연결할 수 없거나 서버에 보고서 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Days in a period</source>
        <translation>기간의 일수</translation>
    </message>
    <message>
        <source>Counted from</source>
        <translation>시작일</translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s), counted from %1.</source>
        <translation>
            <numerusform>%1부터 %n일마다 보고서</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s).</source>
        <translation>
            <numerusform>%n일마다 보고서</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RequestTracker</name>
    <message>
        <source>“%1” could not be sent: there is no connection to the server.</source>
        <translation>“%1” 요청을 보내지 못했습니다: 서버와 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Sending “%1”…</source>
        <translation>“%1” 보내는 중…</translation>
    </message>
    <message>
        <source>Done: “%1”.</source>
        <translation>완료: “%1”.</translation>
    </message>
    <message>
        <source>“%1” was refused: %2</source>
        <translation>“%1” 요청이 거부되었습니다: %2</translation>
    </message>
    <message>
        <source>“%1” was refused; the server gave no reason.</source>
        <translation>“%1” 요청이 거부되었습니다. 서버가 이유를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered “%1”. It may not have been done.</source>
        <translation>서버가 “%1” 요청에 응답하기 전에 연결이 끊어졌습니다. 실행되지 않았을 수 있습니다.</translation>
    </message>
    <message>
        <source>The server&apos;s answer to “%1” could not be read. It may not have been done.</source>
        <translation>“%1” 요청에 대한 서버의 응답을 읽을 수 없습니다. 실행되지 않았을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>RfidEnrollmentPage</name>
    <message>
        <source>Present a new tag</source>
        <translation>새 태그를 대세요</translation>
    </message>
    <message>
        <source>The enrollment could not be started: there is no connection to the server.</source>
        <translation>등록을 시작하지 못했습니다: 서버와 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The tag “%1” of %2 is registered.</source>
        <translation>%2의 “%1” 태그가 등록되었습니다.</translation>
    </message>
    <message>
        <source>The enrollment was cancelled; no tag was registered.</source>
        <translation>등록이 취소되어 태그가 등록되지 않았습니다.</translation>
    </message>
    <message>
        <source>No tag was presented in time; no tag was registered.</source>
        <translation>제한 시간 내에 태그를 대지 않아 태그가 등록되지 않았습니다.</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>충전기</translation>
    </message>
    <message>
        <source>This server has no charger to present a tag at.</source>
        <translation>이 서버에 태그를 댈 충전기가 없습니다.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Hold the new tag to the reader of “%1”.</source>
        <translation>새 태그를 “%1”의 리더기에 대세요.</translation>
    </message>
    <message>
        <source>The charger waits without a time limit.</source>
        <translation>충전기가 시간 제한 없이 기다립니다.</translation>
    </message>
    <message>
        <source>The time is up; waiting for the server…</source>
        <translation>시간이 다 되었습니다. 서버를 기다리는 중…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Another tag</source>
        <translation>다른 태그</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>RfidManager</name>
    <message>
        <source>The RFID tags could not be loaded.</source>
        <translation>RFID 태그를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>List the tags</source>
        <translation>태그 목록 보기</translation>
    </message>
    <message>
        <source>The time limits could not be loaded.</source>
        <translation>시간 제한을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Read the time limits</source>
        <translation>시간 제한 읽기</translation>
    </message>
</context>
<context>
    <name>RfidSettingsPage</name>
    <message>
        <source>RFID time limits</source>
        <translation>RFID 시간 제한</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>In seconds, from 1 to 86400; “No limit” (0) lets the server wait as long as it takes.</source>
        <translation>초 단위, 1~86400. “제한 없음”(0)으로 설정하면 서버가 시간 제한 없이 기다립니다.</translation>
    </message>
    <message>
        <source>Plugging in</source>
        <translation>차량 연결</translation>
    </message>
    <message>
        <source>An accepted tag&apos;s authorisation expires when no vehicle is plugged in within this time.</source>
        <translation>이 시간 내에 차량을 연결하지 않으면 인식된 태그의 승인이 만료됩니다.</translation>
    </message>
    <message>
        <source>Presenting a tag</source>
        <translation>태그 대기</translation>
    </message>
    <message>
        <source>A plugged-in vehicle&apos;s authorisation expires when no valid tag is presented within this time.</source>
        <translation>이 시간 내에 유효한 태그를 대지 않으면 연결된 차량의 승인이 만료됩니다.</translation>
    </message>
    <message>
        <source>Enrolling a new tag</source>
        <translation>새 태그 등록</translation>
    </message>
    <message>
        <source>A charger waits this long for a new tag to be presented.</source>
        <translation>충전기가 새 태그를 기다리는 시간입니다.</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>변경 취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save the time limits</source>
        <translation>시간 제한 저장</translation>
    </message>
    <message>
        <source>Loading the time limits…</source>
        <translation>시간 제한을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>RfidTagFields</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Name of the tag</source>
        <translation>태그 이름</translation>
    </message>
    <message>
        <source>For example: Blue card</source>
        <translation>예: 파란색 카드</translation>
    </message>
    <message>
        <source>May authorise charging</source>
        <translation>충전 승인 가능</translation>
    </message>
    <message>
        <source>Charging with this tag</source>
        <translation>이 태그로 충전</translation>
    </message>
    <message>
        <source>Eco: when energy is cheap or the sun shines</source>
        <translation>에코: 전기가 저렴하거나 햇빛이 있을 때</translation>
    </message>
    <message>
        <source>Quick: at once</source>
        <translation>빠른 충전: 즉시</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>상</translation>
    </message>
</context>
<context>
    <name>RfidTagPage</name>
    <message>
        <source>New RFID tag</source>
        <translation>새 RFID 태그</translation>
    </message>
    <message>
        <source>RFID tag</source>
        <translation>RFID 태그</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>태그 추가</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 변경</translation>
    </message>
    <message>
        <source>Code of the tag</source>
        <translation>태그 코드</translation>
    </message>
    <message>
        <source>As printed on the tag or card</source>
        <translation>태그나 카드에 인쇄된 그대로</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>RfidTagsPage</name>
    <message>
        <source>RFID tags</source>
        <translation>RFID 태그</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Add by code</source>
        <translation>코드로 추가</translation>
    </message>
    <message>
        <source>Present at a charger</source>
        <translation>충전기에 태그 대기</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>No RFID tag is registered on this server yet.</source>
        <translation>아직 이 서버에 등록된 RFID 태그가 없습니다.</translation>
    </message>
    <message>
        <source>This account has no RFID tag.</source>
        <translation>이 계정에 RFID 태그가 없습니다.</translation>
    </message>
    <message>
        <source>Unnamed tag</source>
        <translation>이름 없는 태그</translation>
    </message>
    <message>
        <source>authorises charging</source>
        <translation>충전 승인</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>태그 %1</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>태그 제거</translation>
    </message>
    <message>
        <source>Remove the tag “%1”? It no longer authorises charging.</source>
        <translation>“%1” 태그를 제거할까요? 이 태그로 더 이상 충전을 승인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
</context>
<context>
    <name>RfidTexts</name>
    <message>
        <source>The server finds something wrong with “%1”.</source>
        <translation>서버가 “%1”에서 문제를 발견했습니다.</translation>
    </message>
    <message>
        <source>The server has no account of that name.</source>
        <translation>서버에 해당 이름의 계정이 없습니다.</translation>
    </message>
    <message>
        <source>The server does not know this tag (any more).</source>
        <translation>서버가 이 태그를 알지 못합니다(더 이상 없음).</translation>
    </message>
    <message>
        <source>This tag is registered already.</source>
        <translation>이미 등록된 태그입니다.</translation>
    </message>
    <message>
        <source>The server does not accept this charging profile.</source>
        <translation>서버가 이 충전 프로필을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>The charger is waiting for a tag already.</source>
        <translation>충전기가 이미 태그를 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>The server knows no such enrollment (any more).</source>
        <translation>서버에 해당 등록 요청이 없습니다(더 이상 없음).</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>서버가 “%1” 작업을 수행하지 못했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>에코 충전</translation>
    </message>
    <message>
        <source>Quick charging</source>
        <translation>빠른 충전</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging, up to %1 A on %n phase(s)</source>
        <translation>
            <numerusform>빠른 충전, %n상, 최대 %1 A</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick charging, up to %1 A</source>
        <translation>빠른 충전, 최대 %1 A</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging on %n phase(s)</source>
        <translation>
            <numerusform>빠른 충전, %n상</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleCompleteness</name>
    <message>
        <source>a name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>what starts it (an event, a time or a condition) or “Can be run by hand”</source>
        <translation>시작 조건(이벤트, 시간 또는 조건) 또는 “직접 실행 가능”</translation>
    </message>
    <message>
        <source>an action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Still missing: %1.</source>
        <translation>아직 필요한 항목: %1.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPage</name>
    <message>
        <source>New rule</source>
        <translation>새 규칙</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>규칙 편집</translation>
    </message>
    <message>
        <source>This rule holds a comparison that this program cannot send, so it cannot be saved here.</source>
        <translation>이 규칙에는 이 프로그램이 보낼 수 없는 비교가 있어 여기서 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>서버에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>변경 사항을 버릴까요?</translation>
    </message>
    <message>
        <source>The changes to this rule are not saved.</source>
        <translation>이 규칙의 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>All of these</source>
        <translation>모두 충족</translation>
    </message>
    <message>
        <source>Any of these</source>
        <translation>하나 이상 충족</translation>
    </message>
    <message>
        <source>How the conditions of this group join</source>
        <translation>이 그룹의 조건 결합 방식</translation>
    </message>
    <message>
        <source>No condition yet</source>
        <translation>아직 조건이 없음</translation>
    </message>
    <message>
        <source>Add a condition to this group</source>
        <translation>이 그룹에 조건 추가</translation>
    </message>
    <message>
        <source>Add a group to this group</source>
        <translation>이 그룹에 하위 그룹 추가</translation>
    </message>
    <message>
        <source>Remove this group</source>
        <translation>이 그룹 제거</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>이 조건 제거</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Name of the rule</source>
        <translation>규칙 이름</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Can be run by hand</source>
        <translation>직접 실행 가능</translation>
    </message>
    <message>
        <source>When</source>
        <translation>언제</translation>
    </message>
    <message>
        <source>Only if</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Time spans</source>
        <translation>시간 범위</translation>
    </message>
    <message>
        <source>Points in time</source>
        <translation>특정 시각</translation>
    </message>
    <message>
        <source>When the condition no longer holds, do</source>
        <translation>조건이 더 이상 충족되지 않으면 실행</translation>
    </message>
    <message>
        <source>Loading this rule…</source>
        <translation>이 규칙을 불러오는 중…</translation>
    </message>
    <message>
        <source>This rule is no longer on the server.</source>
        <translation>이 규칙은 더 이상 서버에 없습니다.</translation>
    </message>
</context>
<context>
    <name>RuleFiller</name>
    <message>
        <source>Which ones start the rule?</source>
        <translation>규칙을 시작할 항목은 무엇인가요?</translation>
    </message>
    <message>
        <source>Which one starts the rule?</source>
        <translation>규칙을 시작할 항목은 무엇인가요?</translation>
    </message>
    <message>
        <source>Which ones does the rule look at?</source>
        <translation>규칙이 확인할 항목은 무엇인가요?</translation>
    </message>
    <message>
        <source>Which one does the rule look at?</source>
        <translation>규칙이 확인할 항목은 무엇인가요?</translation>
    </message>
    <message>
        <source>Which ones should act?</source>
        <translation>동작할 항목은 무엇인가요?</translation>
    </message>
    <message>
        <source>Which one should act?</source>
        <translation>동작할 항목은 무엇인가요?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2의 %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%2의 %1 (%3)</translation>
    </message>
    <message>
        <source>any %1</source>
        <translation>임의의 %1</translation>
    </message>
    <message>
        <source>A thing</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Which buttons start the rule when pressed?</source>
        <translation>어떤 버튼들을 누르면 규칙이 시작되나요?</translation>
    </message>
    <message>
        <source>Which button starts the rule when pressed?</source>
        <translation>어떤 버튼을 누르면 규칙이 시작되나요?</translation>
    </message>
    <message>
        <source>Which switches start the rule when switched?</source>
        <translation>어떤 스위치들을 전환하면 규칙이 시작되나요?</translation>
    </message>
    <message>
        <source>Which switch starts the rule when switched?</source>
        <translation>어떤 스위치를 전환하면 규칙이 시작되나요?</translation>
    </message>
</context>
<context>
    <name>RuleManager</name>
    <message>
        <source>This rule could not be loaded whole.</source>
        <translation>이 규칙을 전부 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The rules could not be loaded.</source>
        <translation>규칙을 불러올 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n rule(s) could not be loaded whole.</source>
        <translation>
            <numerusform>규칙 %n개를 전부 불러올 수 없습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulePartDialog</name>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Add an event</source>
        <translation>이벤트 추가</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>조건 추가</translation>
    </message>
    <message>
        <source>Add an action</source>
        <translation>동작 추가</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Every thing of a kind</source>
        <translation>특정 종류의 모든 기기</translation>
    </message>
    <message>
        <source>Kind of thing</source>
        <translation>기기 종류</translation>
    </message>
    <message>
        <source>Choose a kind of thing</source>
        <translation>기기 종류 선택</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>기기 선택</translation>
    </message>
    <message>
        <source>Choose an event</source>
        <translation>이벤트 선택</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>상태 선택</translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation>동작 선택</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>비교 대상</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>another thing&apos;s state</source>
        <translation>다른 기기의 상태</translation>
    </message>
    <message>
        <source>Choose the other thing</source>
        <translation>다른 기기 선택</translation>
    </message>
    <message>
        <source>Other thing</source>
        <translation>다른 기기</translation>
    </message>
    <message>
        <source>Choose its state</source>
        <translation>상태 선택</translation>
    </message>
    <message>
        <source>Other thing&apos;s state</source>
        <translation>다른 기기의 상태</translation>
    </message>
    <message>
        <source>Only when %1 is</source>
        <translation>%1 값이 다음일 때만</translation>
    </message>
    <message>
        <source>a fixed value</source>
        <translation>고정값</translation>
    </message>
    <message>
        <source>the event&apos;s value</source>
        <translation>이벤트의 값</translation>
    </message>
    <message>
        <source>a thing&apos;s state</source>
        <translation>기기의 상태</translation>
    </message>
    <message>
        <source>Where %1 comes from</source>
        <translation>%1 값의 출처</translation>
    </message>
    <message>
        <source>Choose the event&apos;s value</source>
        <translation>이벤트 값 선택</translation>
    </message>
    <message>
        <source>Event value</source>
        <translation>이벤트 값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>RulePartRow</name>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
</context>
<context>
    <name>RulePartTexts</name>
    <message>
        <source>Unknown thing</source>
        <translation>알 수 없는 기기</translation>
    </message>
    <message>
        <source>Things of another kind</source>
        <translation>다른 종류의 기기</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>전기차 충전기</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>스마트 계량기</translation>
    </message>
    <message>
        <source>Any %1: %2</source>
        <translation>임의의 %1: %2</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>알 수 없는 이벤트</translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation>알 수 없는 상태</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 또는 </translation>
    </message>
    <message>
        <source> and </source>
        <translation> 그리고 </translation>
    </message>
    <message>
        <source>unknown action</source>
        <translation>알 수 없는 동작</translation>
    </message>
    <message>
        <source>from the event</source>
        <translation>이벤트에서</translation>
    </message>
    <message>
        <source>from the event&apos;s %1</source>
        <translation>이벤트의 %1에서</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>%1에서</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>unknown repetition</source>
        <translation>알 수 없는 반복</translation>
    </message>
    <message>
        <source>once</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>매시간</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>At %1, %2</source>
        <translation>%1에, %2</translation>
    </message>
    <message>
        <source>The rule&apos;s id is not valid.</source>
        <translation>규칙 ID가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The server does not know this rule.</source>
        <translation>서버가 이 규칙을 알지 못합니다.</translation>
    </message>
    <message>
        <source>A thing of the rule does not exist.</source>
        <translation>규칙의 기기가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>An event of the rule does not exist.</source>
        <translation>규칙의 이벤트가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>A state of the rule does not exist.</source>
        <translation>규칙의 상태가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>An action of the rule does not exist.</source>
        <translation>규칙의 동작이 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>A parameter of the rule is not valid.</source>
        <translation>규칙의 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The rule is not built correctly.</source>
        <translation>규칙의 구성이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>A parameter of the rule is missing.</source>
        <translation>규칙의 매개변수가 누락되었습니다.</translation>
    </message>
    <message>
        <source>An action parameter is not valid.</source>
        <translation>동작 매개변수가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>A value of the condition is not valid.</source>
        <translation>조건의 값이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The types of the rule do not match.</source>
        <translation>규칙의 유형이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>The rule cannot be run by hand.</source>
        <translation>이 규칙은 직접 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>The times of the rule are not valid.</source>
        <translation>규칙의 시간 설정이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The repetition of the rule is not valid.</source>
        <translation>규칙의 반복 설정이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>A period of the rule is not valid.</source>
        <translation>규칙의 기간이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>A time of the rule is not valid.</source>
        <translation>규칙의 시각이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>An action takes a value from an event, which this rule cannot give.</source>
        <translation>동작이 이벤트의 값을 사용하지만, 이 규칙에서는 그 값을 제공할 수 없습니다.</translation>
    </message>
    <message>
        <source>The rule has no exit actions.</source>
        <translation>규칙에 종료 동작이 없습니다.</translation>
    </message>
    <message>
        <source>An interface of the rule does not exist.</source>
        <translation>규칙의 인터페이스가 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <translation>%1, %2 %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>From %1 for %n minute(s), %2</source>
        <translation>
            <numerusform>%1부터 %n분 동안, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Every thing that can alert</source>
        <translation>경고할 수 있는 모든 기기</translation>
    </message>
    <message>
        <source>Every closable thing</source>
        <translation>모든 개폐 가능한 기기</translation>
    </message>
    <message>
        <source>Every awning</source>
        <translation>모든 어닝</translation>
    </message>
    <message>
        <source>Every blind</source>
        <translation>모든 블라인드</translation>
    </message>
    <message>
        <source>Every shutter</source>
        <translation>모든 셔터</translation>
    </message>
    <message>
        <source>Every garage door</source>
        <translation>모든 차고 문</translation>
    </message>
    <message>
        <source>Every cleaning robot</source>
        <translation>모든 청소 로봇</translation>
    </message>
    <message>
        <source>Every powered thing</source>
        <translation>모든 전원 기기</translation>
    </message>
    <message>
        <source>Every light</source>
        <translation>모든 조명</translation>
    </message>
    <message>
        <source>Every dimmable light</source>
        <translation>모든 밝기 조절 조명</translation>
    </message>
    <message>
        <source>Every color temperature light</source>
        <translation>모든 색온도 조명</translation>
    </message>
    <message>
        <source>Every color light</source>
        <translation>모든 컬러 조명</translation>
    </message>
    <message>
        <source>Every irrigation system</source>
        <translation>모든 관개 시스템</translation>
    </message>
    <message>
        <source>Every ventilation unit</source>
        <translation>모든 환기 장치</translation>
    </message>
    <message>
        <source>Every power switch</source>
        <translation>모든 전원 스위치</translation>
    </message>
    <message>
        <source>Every EV charger</source>
        <translation>모든 전기차 충전기</translation>
    </message>
    <message>
        <source>Every heater</source>
        <translation>모든 난방 기기</translation>
    </message>
    <message>
        <source>Every cooling unit</source>
        <translation>모든 냉방 기기</translation>
    </message>
    <message>
        <source>Every media controller</source>
        <translation>모든 미디어 컨트롤러</translation>
    </message>
    <message>
        <source>Every media player</source>
        <translation>모든 미디어 플레이어</translation>
    </message>
    <message>
        <source>Every navigation pad</source>
        <translation>모든 방향 패드</translation>
    </message>
    <message>
        <source>Every user access control system</source>
        <translation>모든 사용자 출입 통제 시스템</translation>
    </message>
    <message>
        <source>Every fingerprint reader</source>
        <translation>모든 지문 인식기</translation>
    </message>
    <message>
        <source>Every notification service</source>
        <translation>모든 알림 서비스</translation>
    </message>
    <message>
        <source>Every outgoing event</source>
        <translation>모든 발신 이벤트</translation>
    </message>
    <message>
        <source>Every power socket</source>
        <translation>모든 콘센트</translation>
    </message>
    <message>
        <source>Every smart lock</source>
        <translation>모든 스마트 도어록</translation>
    </message>
    <message>
        <source>Every thermostat</source>
        <translation>모든 온도 조절기</translation>
    </message>
    <message>
        <source>Every speaker</source>
        <translation>모든 스피커</translation>
    </message>
    <message>
        <source>Every thing of another kind</source>
        <translation>다른 종류의 모든 기기</translation>
    </message>
    <message>
        <source>Every thing of the kind “%1”</source>
        <translation>‘%1’ 종류의 모든 기기</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <comment>an action, a parameter and its value</comment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an action and the value it sets</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an action and where the value it sets comes from</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>RuleRequests</name>
    <message>
        <source>“%1” cannot be changed here: it uses a condition this app does not know.</source>
        <translation>“%1” 규칙은 이 앱이 알 수 없는 조건을 사용하므로 여기서 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove rule</source>
        <translation>규칙 제거</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>서버에서 “%1” 규칙을 제거할까요?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>“%1” is not loaded whole, so it cannot be changed here.</source>
        <translation>“%1”을(를) 전부 불러오지 못해 여기서 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Could not be loaded whole</source>
        <translation>전부 불러올 수 없음</translation>
    </message>
</context>
<context>
    <name>RulesView</name>
    <message>
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>새 규칙</translation>
    </message>
    <message>
        <source>This server has no rules yet.</source>
        <translation>이 서버에 아직 규칙이 없습니다.</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>규칙을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>SceneTile</name>
    <message>
        <source>Scene not found</source>
        <translation>장면을 찾을 수 없음</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>Scenes</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>서버에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>“%1” was sent to the server.</source>
        <translation>“%1” 장면을 서버로 보냈습니다.</translation>
    </message>
    <message>
        <source>No rule of this server can be run by hand.</source>
        <translation>이 서버에 직접 실행할 수 있는 규칙이 없습니다.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>규칙을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>ScriptEditorPage</name>
    <message>
        <source>New script</source>
        <translation>새 스크립트</translation>
    </message>
    <message>
        <source>The server does not know this script any more.</source>
        <translation>서버가 이 스크립트를 더 이상 알지 못합니다.</translation>
    </message>
    <message>
        <source>The server did not take the script.</source>
        <translation>서버가 스크립트를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>The server failed to store the script.</source>
        <translation>서버가 스크립트를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>The server has this version already.</source>
        <translation>서버에 이미 이 버전이 있습니다.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>서버에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Deploying…</source>
        <translation>배포 중…</translation>
    </message>
    <message>
        <source>Deployed.</source>
        <translation>배포되었습니다.</translation>
    </message>
    <message>
        <source>The script could not be loaded. %1</source>
        <translation>스크립트를 불러올 수 없습니다. %1</translation>
    </message>
    <message>
        <source>Name of the script</source>
        <translation>스크립트 이름</translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation>배포</translation>
    </message>
    <message>
        <source>This is your autosaved version, which is not deployed yet.</source>
        <translation>아직 배포되지 않은 자동 저장 버전입니다.</translation>
    </message>
    <message>
        <source>Load the deployed version</source>
        <translation>배포된 버전 불러오기</translation>
    </message>
    <message>
        <source>Replace your autosaved edits with the version deployed on the server? Your edits are lost.</source>
        <translation>자동 저장된 편집 내용을 서버에 배포된 버전으로 바꿀까요? 편집 내용은 사라집니다.</translation>
    </message>
    <message>
        <source>Discard edits</source>
        <translation>편집 내용 버리기</translation>
    </message>
    <message>
        <source>Loading the script…</source>
        <translation>스크립트 불러오는 중…</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>콘솔</translation>
    </message>
    <message>
        <source>The script&apos;s output shows here.</source>
        <translation>스크립트의 출력이 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Load the script</source>
        <translation>스크립트 불러오기</translation>
    </message>
    <message>
        <source>Add the script</source>
        <translation>스크립트 추가</translation>
    </message>
    <message>
        <source>Rename the script</source>
        <translation>스크립트 이름 변경</translation>
    </message>
    <message>
        <source>Store the script</source>
        <translation>스크립트 저장</translation>
    </message>
</context>
<context>
    <name>ScriptManager</name>
    <message>
        <source>The scripts could not be loaded.</source>
        <translation>스크립트를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ScriptsPage</name>
    <message>
        <source>Scripts</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>The server does not know this script.</source>
        <translation>서버가 이 스크립트를 알지 못합니다.</translation>
    </message>
    <message>
        <source>The script is not valid.</source>
        <translation>스크립트가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The server failed.</source>
        <translation>서버 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Search scripts</source>
        <translation>스크립트 검색</translation>
    </message>
    <message>
        <source>New script</source>
        <translation>새 스크립트</translation>
    </message>
    <message>
        <source>Loading scripts…</source>
        <translation>스크립트 불러오는 중…</translation>
    </message>
    <message>
        <source>No script matches the search.</source>
        <translation>검색과 일치하는 스크립트가 없습니다.</translation>
    </message>
    <message>
        <source>This server has no scripts yet.</source>
        <translation>이 서버에 아직 스크립트가 없습니다.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation>스크립트 제거</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? It stops running there.</source>
        <translation>서버에서 “%1” 스크립트를 제거할까요? 더 이상 서버에서 실행되지 않습니다.</translation>
    </message>
    <message>
        <source>Rename script</source>
        <translation>스크립트 이름 변경</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SensorTile</name>
    <message>
        <source>Sensor not found</source>
        <translation>센서를 찾을 수 없음</translation>
    </message>
</context>
<context>
    <name>ServerConfigurationPage</name>
    <message>
        <source>Server configuration</source>
        <translation>서버 구성</translation>
    </message>
    <message>
        <source>End the remote connection</source>
        <translation>원격 연결 종료</translation>
    </message>
    <message>
        <source>Stop reaching this server through the remote proxy? Apps that connect from elsewhere lose the connection.</source>
        <translation>원격 프록시를 통한 이 서버 연결을 중단할까요? 외부에서 연결하는 앱의 연결이 끊어집니다.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>서버 이름</translation>
    </message>
    <message>
        <source>Debug server</source>
        <translation>디버그 서버</translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation>원격 연결</translation>
    </message>
    <message>
        <source>Reachable through the remote proxy</source>
        <translation>원격 프록시로 연결 가능</translation>
    </message>
    <message>
        <source>Through %1, port %2, encrypted and with a login.</source>
        <translation>%1, 포트 %2 경유, 암호화 및 로그인 사용.</translation>
    </message>
    <message>
        <source>This edition names no remote proxy.</source>
        <translation>이 에디션에는 지정된 원격 프록시가 없습니다.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>No TCP listener.</source>
        <translation>TCP 수신 인터페이스가 없습니다.</translation>
    </message>
    <message>
        <source>WebSocket</source>
        <translation>WebSocket</translation>
    </message>
    <message>
        <source>No WebSocket listener.</source>
        <translation>WebSocket 수신 인터페이스가 없습니다.</translation>
    </message>
    <message>
        <source>Web servers</source>
        <translation>웹 서버</translation>
    </message>
    <message>
        <source>No web server.</source>
        <translation>웹 서버가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ServerDebugManager</name>
    <message>
        <source>The server&apos;s logging categories could not be loaded.</source>
        <translation>서버의 로깅 범주를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ServerLogPage</name>
    <message>
        <source>Server log</source>
        <translation>서버 로그</translation>
    </message>
    <message>
        <source>Search the entries loaded so far</source>
        <translation>지금까지 불러온 항목 검색</translation>
    </message>
    <message>
        <source>No entry loaded so far matches the search.</source>
        <translation>지금까지 불러온 항목 중 검색과 일치하는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>The server has logged nothing yet.</source>
        <translation>서버에 아직 기록된 로그가 없습니다.</translation>
    </message>
    <message>
        <source>Loading the server&apos;s log…</source>
        <translation>서버 로그를 불러오는 중…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>이 서버는 로그를 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ServerLoggingPage</name>
    <message>
        <source>Server logging</source>
        <translation>서버 로깅</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>심각</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>디버그</translation>
    </message>
    <message>
        <source>Filter categories</source>
        <translation>카테고리 필터</translation>
    </message>
    <message>
        <source>No category matches the filter.</source>
        <translation>필터와 일치하는 카테고리가 없습니다.</translation>
    </message>
    <message>
        <source>The server lists no logging categories.</source>
        <translation>서버에 로깅 카테고리가 없습니다.</translation>
    </message>
    <message>
        <source>This server offers no logging categories to change from here.</source>
        <translation>이 서버는 여기서 변경할 수 있는 로깅 범주를 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ServerMainView</name>
    <message>
        <source>Server settings</source>
        <translation>서버 설정</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>서버 로그</translation>
    </message>
    <message>
        <source>Air conditioning</source>
        <translation>냉난방</translation>
    </message>
    <message>
        <source>Charging reports</source>
        <translation>충전 보고서</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>EV dashboard</source>
        <translation>전기차 대시보드</translation>
    </message>
    <message>
        <source>RFID tags</source>
        <translation>RFID 태그</translation>
    </message>
    <message>
        <source>Gateway LAN</source>
        <translation>게이트웨이 LAN</translation>
    </message>
    <message>
        <source>Main views…</source>
        <translation>기본 화면…</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>테마…</translation>
    </message>
    <message>
        <source>Leave this server</source>
        <translation>이 서버에서 나가기</translation>
    </message>
    <message>
        <source>Connected again. Loading…</source>
        <translation>다시 연결되었습니다. 불러오는 중…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>지금 시도</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Reconnected to %1 at %2 (was %3).</source>
        <translation>%1에 %2(으)로 다시 연결되었습니다(이전: %3).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>%1(으)로 연결됨</translation>
    </message>
</context>
<context>
    <name>ServerSettingsPage</name>
    <message>
        <source>Server settings</source>
        <translation>서버 설정</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Zigbee</source>
        <translation>Zigbee</translation>
    </message>
    <message>
        <source>Z-Wave</source>
        <translation>Z-Wave</translation>
    </message>
    <message>
        <source>Modbus RTU</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>서버 구성</translation>
    </message>
    <message>
        <source>MQTT broker</source>
        <translation>MQTT 브로커</translation>
    </message>
    <message>
        <source>Server logging</source>
        <translation>서버 로깅</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>개발자 도구</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>플러그인</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>There is nothing to set up on this server yet.</source>
        <translation>아직 이 서버에서 설정할 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>ServersDrawer</name>
    <message>
        <source>Servers</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>새 연결</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Remove this server</source>
        <translation>이 서버 제거</translation>
    </message>
    <message>
        <source>this connection</source>
        <translation>이 연결</translation>
    </message>
    <message>
        <source>Add a server</source>
        <translation>서버 추가</translation>
    </message>
</context>
<context>
    <name>ServersPage</name>
    <message>
        <source>Connect to a server</source>
        <translation>서버에 연결</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>테마…</translation>
    </message>
    <message>
        <source>Enter an address like zintus://192.168.0.10:2222, ws://server:4444, host:port or tunnels://proxy:port?uuid=server-uuid.</source>
        <translation>zintus://192.168.0.10:2222, ws://server:4444, host:port 또는 tunnels://proxy:port?uuid=server-uuid 형식으로 주소를 입력하세요.</translation>
    </message>
    <message>
        <source>The server&apos;s uuid looks like 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</source>
        <translation>서버의 UUID는 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42와 같은 형식입니다.</translation>
    </message>
    <message>
        <source>Enter the proxy&apos;s host name or IP address and its port.</source>
        <translation>프록시의 호스트 이름 또는 IP 주소와 포트를 입력하세요.</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Searching this network for servers…</source>
        <translation>이 네트워크에서 서버를 찾는 중…</translation>
    </message>
    <message>
        <source>Already open under Servers in the menu</source>
        <translation>이미 메뉴의 서버 목록에 열려 있음</translation>
    </message>
    <message>
        <source>Found on this network</source>
        <translation>이 네트워크에서 찾음</translation>
    </message>
    <message>
        <source>Not found on this network yet</source>
        <translation>아직 이 네트워크에서 찾지 못함</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>알려진 서버</translation>
    </message>
    <message>
        <source>Unnamed server</source>
        <translation>이름 없는 서버</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>An encrypted connection to this server exists</source>
        <translation>이 서버와의 암호화된 연결이 있음</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>zintus://192.168.0.10:2222</source>
        <translation>zintus://192.168.0.10:2222</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>A zintu://, zintus://, ws:// or wss:// address, or a tunnel through a remote proxy as tunnels://proxy:port?uuid=server-uuid. A host alone connects encrypted (zintus://); without a port the server&apos;s usual one is taken (2222, or 4444 for ws:// and wss://).</source>
        <translation>zintu://, zintus://, ws:// 또는 wss:// 주소, 또는 원격 프록시를 통한 터널(tunnels://proxy:port?uuid=server-uuid)을 입력하세요. 호스트만 입력하면 암호화 연결(zintus://)을 사용하며, 포트를 생략하면 서버의 기본 포트(2222, ws:// 및 wss://는 4444)를 사용합니다.</translation>
    </message>
    <message>
        <source>Set up a new server&apos;s Wi-Fi</source>
        <translation>새 서버의 Wi-Fi 설정</translation>
    </message>
    <message>
        <source>Through a remote proxy</source>
        <translation>원격 프록시 경유</translation>
    </message>
    <message>
        <source>A remote proxy joins this device to a server that it cannot reach directly. The proxy sees the whole session: only the link to the proxy can be encrypted.</source>
        <translation>원격 프록시는 이 기기가 직접 연결할 수 없는 서버에 연결해 줍니다. 프록시는 세션 전체를 볼 수 있으며, 프록시까지의 구간만 암호화할 수 있습니다.</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>프록시 주소</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
    </message>
    <message>
        <source>2213</source>
        <translation>2213</translation>
    </message>
    <message>
        <source>The server&apos;s uuid</source>
        <translation>서버 UUID</translation>
    </message>
    <message>
        <source>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</source>
        <translation>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</translation>
    </message>
    <message>
        <source>Encrypted link to the proxy</source>
        <translation>프록시까지 암호화 연결</translation>
    </message>
    <message>
        <source>Connect through the proxy</source>
        <translation>프록시를 통해 연결</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Set up the server</source>
        <translation>서버 설정</translation>
    </message>
    <message>
        <source>The server did not create the user (%1).</source>
        <translation>서버가 사용자를 만들지 못했습니다(%1).</translation>
    </message>
    <message>
        <source>The user was created, but signing in failed.</source>
        <translation>사용자를 만들었지만 로그인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>This server has no users yet. Create the first one; it can manage the server.</source>
        <translation>이 서버에 아직 사용자가 없습니다. 서버를 관리할 수 있는 첫 번째 사용자를 만드세요.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>The passwords differ.</source>
        <translation>비밀번호가 서로 다릅니다.</translation>
    </message>
    <message>
        <source>Create user</source>
        <translation>사용자 만들기</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>대신 서버의 버튼 사용</translation>
    </message>
</context>
<context>
    <name>StateBarsChart</name>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
</context>
<context>
    <name>StateTile</name>
    <message>
        <source>State not found</source>
        <translation>상태를 찾을 수 없음</translation>
    </message>
</context>
<context>
    <name>StateTimeline</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>SupportPage</name>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>No mail service is set up in this program, so support requests cannot be sent from here.</source>
        <translation>이 프로그램에 메일 서비스가 설정되어 있지 않아 여기서 지원 요청을 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Your request went out. Support will answer by e-mail.</source>
        <translation>요청을 보냈습니다. 지원팀이 이메일로 답변합니다.</translation>
    </message>
    <message>
        <source>Your request could not be sent. Please try again later.</source>
        <translation>요청을 보내지 못했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 support request</source>
        <translation>%1 지원 요청</translation>
    </message>
    <message>
        <source>Describe what happened. The app adds its version and the server&apos;s name, version and id.</source>
        <translation>무슨 일이 있었는지 설명해 주세요. 앱 버전과 서버의 이름, 버전, ID가 함께 전송됩니다.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Attach picture</source>
        <translation>사진 첨부</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
</context>
<context>
    <name>SystemController</name>
    <message>
        <source>The packages could not be loaded.</source>
        <translation>패키지를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The repositories could not be loaded.</source>
        <translation>저장소를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>What the server lets be managed from here could not be loaded.</source>
        <translation>서버가 여기서 관리하도록 허용하는 항목을 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>the server could not do it.</source>
        <translation>서버가 실행하지 못했습니다.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>This server cannot be restarted or switched off from here.</source>
        <translation>여기서 이 서버를 다시 시작하거나 끌 수 없습니다.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Restart the server software? The server is away for a moment.</source>
        <translation>서버 소프트웨어를 다시 시작할까요? 잠시 동안 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>Reboot the server&apos;s device? It is away until it has started again.</source>
        <translation>서버 기기를 재부팅할까요? 다시 시작될 때까지 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>시스템 종료</translation>
    </message>
    <message>
        <source>Shut the server&apos;s device down? It stays off until someone switches it on.</source>
        <translation>서버 기기를 종료할까요? 누군가 다시 켤 때까지 꺼진 상태로 유지됩니다.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Reset the server to its factory settings? Every thing, rule, user and setting on it is erased.</source>
        <translation>서버를 공장 설정으로 초기화할까요? 서버의 모든 기기, 규칙, 사용자 및 설정이 삭제됩니다.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Search by city or offset, such as UTC+1</source>
        <translation>도시 또는 시차(예: UTC+1)로 검색</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>자동 설정</translation>
    </message>
    <message>
        <source>The server does not let its clock be set from here.</source>
        <translation>이 서버는 여기서 시계를 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>보고되지 않음</translation>
    </message>
    <message>
        <source>Set the server&apos;s clock</source>
        <translation>서버 시계 설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>시계 설정</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>연</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
</context>
<context>
    <name>TagUidScanEntry</name>
    <message>
        <source>Cancel scan</source>
        <translation>스캔 취소</translation>
    </message>
    <message>
        <source>Scan tag</source>
        <translation>태그 스캔</translation>
    </message>
</context>
<context>
    <name>TagsManager</name>
    <message>
        <source>The favourites, groups and planned waterings could not be loaded.</source>
        <translation>즐겨찾기, 그룹 및 예정된 물 주기를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TemplateRoadPage</name>
    <message>
        <source>A few more details</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>Any of them</source>
        <translation>아무 기기나</translation>
    </message>
    <message>
        <source>No thing can fill this part.</source>
        <translation>이 부분에 맞는 기기가 없습니다.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Review the rule</source>
        <translation>규칙 검토</translation>
    </message>
</context>
<context>
    <name>TextStateChart</name>
    <message>
        <source>No data for this period</source>
        <translation>이 기간의 데이터 없음</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>이 서버는 로그를 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>The theme is set by the program&apos;s command line.</source>
        <translation>테마가 프로그램의 명령줄로 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝은 테마</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어두운 테마</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>시스템 설정 따르기</translation>
    </message>
</context>
<context>
    <name>ThingDiscovery</name>
    <message>
        <source>The search for devices could not be completed.</source>
        <translation>장치 검색을 완료할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ThingEventList</name>
    <message>
        <source>Nothing logged yet.</source>
        <translation>아직 기록이 없습니다.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>이 서버는 로그를 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ThingHistoryPage</name>
    <message>
        <source>History of %1</source>
        <translation>%1 기록</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>차트</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>막대</translation>
    </message>
    <message>
        <source>Events and actions</source>
        <translation>이벤트 및 동작</translation>
    </message>
    <message>
        <source>Shaded: not connected</source>
        <translation>음영: 연결 안 됨</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6시간</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24시간</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>선택한 기간</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>이후</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
</context>
<context>
    <name>ThingManager</name>
    <message>
        <source>The links between things could not be loaded.</source>
        <translation>사물 간의 연결을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The plugins could not be loaded.</source>
        <translation>플러그인을 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ThingPage</name>
    <message>
        <source>Remove from favourites</source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>States</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Write NFC tag</source>
        <translation>NFC 태그 쓰기</translation>
    </message>
    <message>
        <source>Set…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>last at %1</source>
        <translation>마지막: %1</translation>
    </message>
    <message>
        <source>not seen yet</source>
        <translation>아직 수신 안 됨</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>IO links</source>
        <translation>IO 연결</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>unknown thing</source>
        <translation>알 수 없는 기기</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>연결 제거</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>연결…</translation>
    </message>
    <message>
        <source>“%1” will no longer follow or drive the linked thing.</source>
        <translation>“%1” 기기가 더 이상 연결된 기기를 따라가거나 제어하지 않습니다.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>No rule involves this thing.</source>
        <translation>이 기기와 관련된 규칙이 없습니다.</translation>
    </message>
    <message>
        <source>New rule for this thing</source>
        <translation>이 기기에 대한 새 규칙</translation>
    </message>
    <message>
        <source>Logged by the server</source>
        <translation>서버에서 기록함</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>상태: %1</translation>
    </message>
    <message>
        <source>Event: %1</source>
        <translation>이벤트: %1</translation>
    </message>
    <message>
        <source>Action: %1</source>
        <translation>동작: %1</translation>
    </message>
    <message>
        <source>%1 (inverted)</source>
        <translation>%1 (반전)</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>규칙을 불러오는 중…</translation>
    </message>
    <message>
        <source>Loading favourites…</source>
        <translation>즐겨찾기를 불러오는 중…</translation>
    </message>
    <message>
        <source>Loading IO links…</source>
        <translation>IO 연결을 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>ThingRoleEditor</name>
    <message>
        <source>A thing this server does not list</source>
        <translation>이 서버에 없는 기기</translation>
    </message>
    <message>
        <source>Remove from the zone</source>
        <translation>구역에서 제거</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>No other thing fits</source>
        <translation>맞는 다른 기기 없음</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>ThingSettingsPage</name>
    <message>
        <source>Thing settings</source>
        <translation>기기 설정</translation>
    </message>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>서버와의 연결이 끊어졌습니다. 이 페이지를 닫습니다.</translation>
    </message>
    <message>
        <source>The thing is no longer there. This page closes.</source>
        <translation>기기가 더 이상 없습니다. 이 페이지를 닫습니다.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>설정 적용</translation>
    </message>
    <message>
        <source>Set up again</source>
        <translation>다시 설정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Set the thing up again with new parameters, or remove it from the server.</source>
        <translation>새 매개변수로 기기를 다시 설정하거나 서버에서 제거하세요.</translation>
    </message>
    <message>
        <source>Remove thing</source>
        <translation>기기 제거</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>서버에서 “%1” 기기를 제거할까요?</translation>
    </message>
</context>
<context>
    <name>ThingTagsMenu</name>
    <message>
        <source>Remove from favourites</source>
        <translation>즐겨찾기에서 제거</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Remove from “%1”</source>
        <translation>“%1”에서 제거</translation>
    </message>
    <message>
        <source>Add to “%1”</source>
        <translation>“%1”에 추가</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>새 그룹…</translation>
    </message>
    <message>
        <source>Loading favourites and groups…</source>
        <translation>즐겨찾기와 그룹을 불러오는 중…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>다시 요청</translation>
    </message>
</context>
<context>
    <name>ThingTile</name>
    <message>
        <source>Thing not found</source>
        <translation>기기를 찾을 수 없음</translation>
    </message>
</context>
<context>
    <name>ThingsPage</name>
    <message>
        <source>Search things</source>
        <translation>기기 검색</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>배터리 부족</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>설정 실패</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Loading things…</source>
        <translation>기기 불러오는 중…</translation>
    </message>
    <message>
        <source>No thing matches the search and the filters.</source>
        <translation>검색 및 필터와 일치하는 기기가 없습니다.</translation>
    </message>
    <message>
        <source>This server has no things yet.</source>
        <translation>이 서버에 아직 기기가 없습니다.</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>기기 추가</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s)</source>
        <translation>
            <numerusform>기기 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileWizardPage</name>
    <message>
        <source>Add tile</source>
        <translation>타일 추가</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Opens a thing&apos;s page</source>
        <translation>기기 페이지 열기</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>A grid of further tiles</source>
        <translation>다른 타일을 모은 격자</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>그래프</translation>
    </message>
    <message>
        <source>A state&apos;s values over the last day</source>
        <translation>최근 하루 동안의 상태 값</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>Runs a rule&apos;s actions</source>
        <translation>규칙의 동작 실행</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>웹 페이지</translation>
    </message>
    <message>
        <source>A web address</source>
        <translation>웹 주소</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>One value of a thing</source>
        <translation>기기의 값 하나</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>A sensor&apos;s values</source>
        <translation>센서의 값</translation>
    </message>
    <message>
        <source>Other kind</source>
        <translation>기타 종류</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>기기 선택</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>상태 선택</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>Choose a scene</source>
        <translation>장면 선택</translation>
    </message>
    <message>
        <source>No rule can be run by hand</source>
        <translation>직접 실행할 수 있는 규칙이 없음</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>조작 가능</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>TimeItemDialog</name>
    <message>
        <source>Time span</source>
        <translation>시간 범위</translation>
    </message>
    <message>
        <source>Point in time</source>
        <translation>특정 시각</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>시작 시각</translation>
    </message>
    <message>
        <source>At</source>
        <translation>시각</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>시간 선택</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>매시간</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TimeZonesModel</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TopicFilterList</name>
    <message>
        <source>None: no topic until one is added here.</source>
        <translation>없음: 여기서 추가할 때까지 토픽이 없습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Topic filter, for example home/#</source>
        <translation>토픽 필터(예: home/#)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>TransfersManager</name>
    <message>
        <source>The server stopped answering the transfer.</source>
        <translation>서버가 전송에 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>Invalid download target.</source>
        <translation>다운로드 대상이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Could not create the selected download directory.</source>
        <translation>선택한 다운로드 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>다운로드 준비 중...</translation>
    </message>
    <message>
        <source>Invalid upload source.</source>
        <translation>업로드 원본이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The selected upload file could not be opened.</source>
        <translation>선택한 업로드 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>업로드 준비 중...</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>전송이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The server rejected the download request.</source>
        <translation>서버가 다운로드 요청을 거부했습니다.</translation>
    </message>
    <message>
        <source>The server did not tell the size of the download.</source>
        <translation>서버가 다운로드 크기를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>There is not enough free space for the download: it needs %1, and %2 are free.</source>
        <translation>다운로드할 여유 공간이 부족합니다. 필요한 공간은 %1, 남은 공간은 %2입니다.</translation>
    </message>
    <message>
        <source>The server rejected the upload request.</source>
        <translation>서버가 업로드 요청을 거부했습니다.</translation>
    </message>
    <message>
        <source>Failed to prepare the backup restore upload: %1</source>
        <translation>백업 복원 업로드를 준비하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Could not open the selected upload file.</source>
        <translation>선택한 업로드 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The server connection was lost.</source>
        <translation>서버 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Another transfer is already running.</source>
        <translation>이미 다른 전송이 진행 중입니다.</translation>
    </message>
    <message>
        <source>Not connected to a zintu server.</source>
        <translation>zintu 서버에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The current connection does not support file transfers.</source>
        <translation>현재 연결은 파일 전송을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Could not open the transfer connection.</source>
        <translation>전송 연결을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Connecting transfer...</source>
        <translation>전송 연결 중...</translation>
    </message>
    <message>
        <source>The transfer connection was closed unexpectedly.</source>
        <translation>전송 연결이 예기치 않게 닫혔습니다.</translation>
    </message>
    <message>
        <source>The transfer connection reported an error.</source>
        <translation>전송 연결에서 오류가 보고되었습니다.</translation>
    </message>
    <message>
        <source>The transfer connection could not be secured.</source>
        <translation>전송 연결을 보호할 수 없습니다.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>전송에 실패했습니다.</translation>
    </message>
    <message>
        <source>The server sent a reply that no transfer command waits for.</source>
        <translation>서버가 대기 중인 전송 명령이 없는 응답을 보냈습니다.</translation>
    </message>
    <message>
        <source>Transfer connection is not available.</source>
        <translation>전송 연결을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server returned an unexpected transfer direction.</source>
        <translation>서버가 예기치 않은 전송 방향을 반환했습니다.</translation>
    </message>
    <message>
        <source>Upload source is not available.</source>
        <translation>업로드 원본을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not resume the upload file.</source>
        <translation>업로드 파일을 이어서 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>Resuming downloads is not supported yet.</source>
        <translation>다운로드 이어받기는 아직 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>The download does not match the announced size.</source>
        <translation>다운로드한 파일이 알려진 크기와 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Could not open the selected download target.</source>
        <translation>선택한 다운로드 대상을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Download target is not available.</source>
        <translation>다운로드 대상을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server returned invalid download data.</source>
        <translation>서버가 올바르지 않은 다운로드 데이터를 반환했습니다.</translation>
    </message>
    <message>
        <source>Could not write the downloaded data.</source>
        <translation>다운로드한 데이터를 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The server returned an empty download chunk.</source>
        <translation>서버가 빈 다운로드 조각을 반환했습니다.</translation>
    </message>
    <message>
        <source>The server did not confirm the uploaded data.</source>
        <translation>서버가 업로드한 데이터를 확인하지 않았습니다.</translation>
    </message>
    <message>
        <source>Failed to read the upload file.</source>
        <translation>업로드 파일을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 업로드 중</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 다운로드 중</translation>
    </message>
    <message>
        <source>Uploading %1 (%2%)</source>
        <translation>%1 업로드 중(%2%)</translation>
    </message>
    <message>
        <source>Downloading %1 (%2%)</source>
        <translation>%1 다운로드 중(%2%)</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>%1 %2 (new)</source>
        <translation>%1 %2(신규)</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>The check could not be sent: the server is not connected.</source>
        <translation>확인 요청을 보내지 못했습니다: 서버가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The server restarts while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>설치 중 서버가 다시 시작됩니다. 이 앱의 연결이 잠시 끊어지며, 서버가 돌아올 때까지 충전이 일시 중지될 수 있습니다.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup”.</source>
        <translation>서버에 최근 백업이 없나요? 취소한 후 먼저 “백업 만들기”로 백업을 만드세요.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Install updates</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>설치 요청을 보내지 못했습니다: 서버가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Make a backup</source>
        <translation>백업 만들기</translation>
    </message>
    <message>
        <source>The backup could not be asked for: the server is not connected.</source>
        <translation>백업을 요청하지 못했습니다: 서버가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The server could not look for updates.</source>
        <translation>서버가 업데이트를 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>The server did not start the installation.</source>
        <translation>서버가 설치를 시작하지 않았습니다.</translation>
    </message>
    <message>
        <source>The backup was not made: %1</source>
        <translation>백업을 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Failure adding repository.</source>
        <translation>저장소를 추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>This server does not manage its updates.</source>
        <translation>이 서버는 업데이트를 자체 관리하지 않습니다.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Installing updates… %1 %</source>
        <translation>업데이트 설치 중… %1 %</translation>
    </message>
    <message>
        <source>Installing updates…</source>
        <translation>업데이트 설치 중…</translation>
    </message>
    <message>
        <source>Looking for updates…</source>
        <translation>업데이트 찾는 중…</translation>
    </message>
    <message>
        <source>The server is up to date.</source>
        <translation>서버가 최신 상태입니다.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>모두 업데이트</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>모두 최신 상태입니다.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>The server has not told its version yet.</source>
        <translation>서버가 아직 버전을 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>설치됨</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>패키지</translation>
    </message>
    <message>
        <source>Search packages</source>
        <translation>패키지 검색</translation>
    </message>
    <message>
        <source>Updates only</source>
        <translation>업데이트만</translation>
    </message>
    <message>
        <source>No package matches the search.</source>
        <translation>검색과 일치하는 패키지가 없습니다.</translation>
    </message>
    <message>
        <source>No package has an update.</source>
        <translation>업데이트가 있는 패키지가 없습니다.</translation>
    </message>
    <message>
        <source>The server lists no packages.</source>
        <translation>서버에 패키지 목록이 없습니다.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>설치 안 됨</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>저장소</translation>
    </message>
    <message>
        <source>The server lists no repositories.</source>
        <translation>서버에 저장소 목록이 없습니다.</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source>Stop using %1</source>
        <translation>%1 사용 중지</translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s) on %1?</source>
        <translation>
            <numerusform>%1에 업데이트 %n개를 설치할까요?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s)?</source>
        <translation>
            <numerusform>업데이트 %n개를 설치할까요?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) available.</source>
        <translation>
            <numerusform>업데이트 %n개가 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s)</source>
        <translation>
            <numerusform>업데이트 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>불러오는 중…</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>New account</source>
        <translation>새 계정</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>계정 %1</translation>
    </message>
    <message>
        <source>Create %1</source>
        <translation>%1 만들기</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 변경</translation>
    </message>
    <message>
        <source>Permissions of %1</source>
        <translation>%1의 권한</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>May</source>
        <translation>허용 권한</translation>
    </message>
    <message>
        <source>Administer the server</source>
        <translation>서버 관리</translation>
    </message>
    <message>
        <source>Control things</source>
        <translation>기기 제어</translation>
    </message>
    <message>
        <source>Set up things</source>
        <translation>기기 설정</translation>
    </message>
    <message>
        <source>Reach all things</source>
        <translation>모든 기기 접근</translation>
    </message>
    <message>
        <source>Run rules</source>
        <translation>규칙 실행</translation>
    </message>
    <message>
        <source>Set up rules</source>
        <translation>규칙 설정</translation>
    </message>
    <message>
        <source>Things this account reaches</source>
        <translation>이 계정이 접근할 수 있는 기기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Change your own permissions</source>
        <translation>내 권한 변경</translation>
    </message>
    <message>
        <source>Pages and controls that your new permissions do not allow disappear at once, and only an administrator can give them back.</source>
        <translation>새 권한으로 허용되지 않는 페이지와 컨트롤은 즉시 사라지며, 관리자만 다시 부여할 수 있습니다.</translation>
    </message>
    <message>
        <source>Change my permissions</source>
        <translation>내 권한 변경하기</translation>
    </message>
    <message>
        <source>Search things</source>
        <translation>기기 검색</translation>
    </message>
</context>
<context>
    <name>UserManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>계정을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Your account&apos;s details could not be loaded.</source>
        <translation>내 계정 정보를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The signed-in devices could not be loaded.</source>
        <translation>로그인된 기기를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Administrator</source>
        <translation>관리자</translation>
    </message>
    <message>
        <source>configures things</source>
        <translation>기기 설정</translation>
    </message>
    <message>
        <source>controls things</source>
        <translation>기기 제어</translation>
    </message>
    <message>
        <source>all things</source>
        <translation>모든 기기</translation>
    </message>
    <message>
        <source>configures rules</source>
        <translation>규칙 설정</translation>
    </message>
    <message>
        <source>runs rules</source>
        <translation>규칙 실행</translation>
    </message>
    <message>
        <source>No permissions</source>
        <translation>권한 없음</translation>
    </message>
    <message>
        <source>The server could not store “%1”. Try again later.</source>
        <translation>서버가 “%1” 항목을 저장하지 못했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The server does not accept this user name: “%1”.</source>
        <translation>서버가 이 사용자 이름을 허용하지 않습니다: “%1”.</translation>
    </message>
    <message>
        <source>“%1” failed: an account with this name exists already.</source>
        <translation>“%1” 실패: 같은 이름의 계정이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>서버가 이 비밀번호를 허용하지 않습니다. 더 길거나 강력한 비밀번호를 선택하세요.</translation>
    </message>
    <message>
        <source>“%1” failed: the server no longer knows this device.</source>
        <translation>“%1” 실패: 서버가 더 이상 이 기기를 알지 못합니다.</translation>
    </message>
    <message>
        <source>You are not allowed to do this: “%1”.</source>
        <translation>이 작업을 수행할 권한이 없습니다: “%1”.</translation>
    </message>
    <message>
        <source>“%1” failed: the server does not accept this combination of permissions.</source>
        <translation>“%1” 실패: 서버가 이 권한 조합을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>The server refused “%1” for a reason this program does not know.</source>
        <translation>서버가 이 프로그램이 알 수 없는 이유로 “%1” 요청을 거부했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>reaches %n thing(s)</source>
        <translation>
            <numerusform>기기 %n개 접근</numerusform>
        </translation>
    </message>
    <message>
        <source>No other account may administer the server. Without this right nobody could give it back: give it to another account first.</source>
        <translation>서버를 관리할 수 있는 다른 계정이 없습니다. 이 권한이 없으면 아무도 다시 부여할 수 없습니다. 먼저 다른 계정에 권한을 부여하세요.</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>내 계정</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Search by name, user name or e-mail</source>
        <translation>이름, 사용자 이름 또는 이메일로 검색</translation>
    </message>
    <message>
        <source>No account matches the search.</source>
        <translation>검색과 일치하는 계정이 없습니다.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>계정 제거</translation>
    </message>
    <message>
        <source>Remove the account “%1”? Its devices are signed out.</source>
        <translation>“%1” 계정을 제거할까요? 이 계정의 기기는 로그아웃됩니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>계정 추가</translation>
    </message>
    <message>
        <source>Signed-in devices</source>
        <translation>로그인된 기기</translation>
    </message>
    <message>
        <source>No device is signed in with a token.</source>
        <translation>토큰으로 로그인된 기기가 없습니다.</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <translation>%1 · %2부터</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Sign “%1” out? It has to sign in again.</source>
        <translation>“%1” 기기를 로그아웃할까요? 다시 로그인해야 합니다.</translation>
    </message>
    <message>
        <source>Sign out %1</source>
        <translation>%1 로그아웃</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>두 비밀번호가 서로 다릅니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>No device of yours is listed as signed in.</source>
        <translation>로그인된 것으로 표시된 내 기기가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>충전기</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>계량기</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>온도 조절기</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>난방</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>차량</translation>
    </message>
    <message>
        <source>Sockets</source>
        <translation>콘센트</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>개폐 장치</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>The thing no longer exists.</source>
        <translation>기기가 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>The thing does not know this action.</source>
        <translation>기기가 이 동작을 알지 못합니다.</translation>
    </message>
    <message>
        <source>A value is missing.</source>
        <translation>값이 누락되었습니다.</translation>
    </message>
    <message>
        <source>A value is not valid.</source>
        <translation>값이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The device is not reachable.</source>
        <translation>기기에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The device reported a failure.</source>
        <translation>기기에서 오류가 보고되었습니다.</translation>
    </message>
    <message>
        <source>The device refused the login.</source>
        <translation>기기가 로그인을 거부했습니다.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>기기가 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The action failed (error %1).</source>
        <translation>동작에 실패했습니다(오류 %1).</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>업데이트 중</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>방전 중</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열림</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>닫힘</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>재생 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>정지됨</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a span of time in two units</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>관개</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>환기</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>청소 로봇</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>스캐너</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>지문 인식기</translation>
    </message>
</context>
<context>
    <name>WebSocketDialer</name>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request</source>
        <translation>서버 주소가 WebSocket 요청에 %1(으)로 응답했습니다</translation>
    </message>
</context>
<context>
    <name>WebTile</name>
    <message>
        <source>Not a web address; this tile does not open it.</source>
        <translation>웹 주소가 아니므로 이 타일에서 열지 않습니다.</translation>
    </message>
    <message>
        <source>The page could not be loaded. Tap to try again.</source>
        <translation>페이지를 불러올 수 없습니다. 탭하여 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Not opened: the page went on to an address that is no web page.</source>
        <translation>열지 않음: 페이지가 웹 페이지가 아닌 주소로 이동했습니다.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>브라우저에서 열림</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>브라우저에서 열기</translation>
    </message>
    <message>
        <source>From the server&apos;s dashboard; not loaded yet. Tap to load this page.</source>
        <translation>서버의 대시보드에서 온 페이지입니다. 아직 로드되지 않았습니다. 탭하여 이 페이지를 로드하세요.</translation>
    </message>
    <message>
        <source>The page went on to this address, which is not allowed yet. Tap to load it.</source>
        <translation>페이지가 아직 허용되지 않은 이 주소로 이동하려고 했습니다. 탭하여 로드하세요.</translation>
    </message>
</context>
<context>
    <name>WeekScheduleEditor</name>
    <message>
        <source>Schedule of %1</source>
        <translation>%1 일정</translation>
    </message>
    <message>
        <source>Save the schedule</source>
        <translation>일정 저장</translation>
    </message>
    <message>
        <source>The schedule was not sent: there is no connection, or a day with periods this program cannot show was changed.</source>
        <translation>일정을 보내지 못했습니다: 연결이 없거나, 이 프로그램이 표시할 수 없는 시간대가 있는 요일이 변경되었습니다.</translation>
    </message>
    <message>
        <source>Add a period</source>
        <translation>시간대 추가</translation>
    </message>
    <message>
        <source>This day holds periods this program cannot show; they are kept as they are.</source>
        <translation>이 요일에는 이 프로그램이 표시할 수 없는 시간대가 있으며, 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Period on %1</source>
        <translation>%1 시간대</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save the schedule?</source>
        <translation>일정을 저장할까요?</translation>
    </message>
    <message>
        <source>The schedule has changes that are not saved.</source>
        <translation>저장하지 않은 일정 변경 사항이 있습니다.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>변경 사항 버리기</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>계속 편집</translation>
    </message>
</context>
<context>
    <name>WifiPasswordDialog</name>
    <message>
        <source>Open the access point %1</source>
        <translation>액세스 포인트 %1 열기</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>%1에 연결</translation>
    </message>
    <message>
        <source>The request could not be sent: the server is not connected.</source>
        <translation>요청을 보내지 못했습니다: 서버가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Open an access point</source>
        <translation>액세스 포인트 열기</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>“%1”에 연결</translation>
    </message>
    <message>
        <source>Join a hidden network</source>
        <translation>숨겨진 네트워크에 연결</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>네트워크 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to open the access point. If this app reaches the server over that network, it loses the server until you join the access point.</source>
        <translation>액세스 포인트를 열기 위해 서버가 현재 Wi-Fi 네트워크에서 나갑니다. 이 앱이 해당 네트워크로 서버에 연결되어 있다면 액세스 포인트에 연결할 때까지 서버와의 연결이 끊어집니다.</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to join this one. If this app reaches the server over Wi-Fi, it may lose the server; if the new network cannot be joined, someone may need to be at the device.</source>
        <translation>이 네트워크에 연결하기 위해 서버가 현재 Wi-Fi 네트워크에서 나갑니다. 이 앱이 Wi-Fi로 서버에 연결되어 있다면 서버와의 연결이 끊어질 수 있으며, 새 네트워크에 연결하지 못하면 누군가 기기 앞에서 직접 조치해야 할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>WiredDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” 요청을 보내지 못했습니다: 서버가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>%1 연결을 끊을까요?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>서버의 %1 연결이 끊어집니다. 이 앱이 이를 통해 서버에 연결되어 있다면 서버와의 연결도 끊어지며, 누군가 기기 앞에서 직접 다시 연결해야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>If this app reaches the server through %1, it may lose the server, and someone may have to be at the device to set it right.</source>
        <translation>이 앱이 %1 인터페이스를 통해 서버에 연결되어 있다면 서버와의 연결이 끊어질 수 있으며, 누군가 기기 앞에서 직접 바로잡아야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Cable plugged in</source>
        <translation>케이블 연결됨</translation>
    </message>
    <message>
        <source>No cable</source>
        <translation>케이블 없음</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Connect %1 automatically?</source>
        <translation>%1 인터페이스를 자동으로 연결할까요?</translation>
    </message>
    <message>
        <source>Connect automatically</source>
        <translation>자동 연결</translation>
    </message>
    <message>
        <source>%1 takes the address its network hands out, which may differ from the one it has now.</source>
        <translation>%1 인터페이스는 네트워크에서 할당하는 주소를 받으며, 현재 주소와 다를 수 있습니다.</translation>
    </message>
    <message>
        <source>Manual…</source>
        <translation>수동…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Share %1?</source>
        <translation>%1 인터페이스를 공유할까요?</translation>
    </message>
    <message>
        <source>%1 stops being a client of its network and hands out addresses of the server&apos;s own to the devices on it.</source>
        <translation>%1 인터페이스는 더 이상 네트워크의 클라이언트로 동작하지 않고, 연결된 기기에 서버 자체의 주소를 할당합니다.</translation>
    </message>
</context>
<context>
    <name>WirelessConnectedPage</name>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>The server is on the network</source>
        <translation>서버가 네트워크에 연결됨</translation>
    </message>
    <message>
        <source>It joined “%1” and has the address %2.</source>
        <translation>“%1”에 연결되었으며 주소는 %2입니다.</translation>
    </message>
    <message>
        <source>Looking for the server at %1 on this network…</source>
        <translation>이 네트워크의 %1에서 서버를 찾는 중…</translation>
    </message>
</context>
<context>
    <name>WirelessDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” 요청을 보내지 못했습니다: 서버가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>%1 연결을 끊을까요?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>서버의 %1 연결이 끊어집니다. 이 앱이 이를 통해 서버에 연결되어 있다면 서버와의 연결도 끊어지며, 누군가 기기 앞에서 직접 다시 연결해야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 끊기</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Search networks</source>
        <translation>네트워크 검색</translation>
    </message>
    <message>
        <source>Open an access point…</source>
        <translation>액세스 포인트 열기…</translation>
    </message>
    <message>
        <source>No networks found yet. Search to see the networks around the server.</source>
        <translation>아직 찾은 네트워크가 없습니다. 검색하면 서버 주변의 네트워크가 표시됩니다.</translation>
    </message>
    <message>
        <source>Hidden network</source>
        <translation>숨겨진 네트워크</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>네트워크 검색 중…</translation>
    </message>
</context>
<context>
    <name>WirelessDevicesPage</name>
    <message>
        <source>Wireless setup</source>
        <translation>무선 설정</translation>
    </message>
    <message>
        <source>Set up a new server</source>
        <translation>새 서버 설정</translation>
    </message>
    <message>
        <source>A new server has no network yet. Switch it on near this device: it is found over Bluetooth, then it joins your Wi-Fi.</source>
        <translation>새 서버에는 아직 네트워크가 없습니다. 이 기기 근처에서 서버를 켜세요. Bluetooth로 서버를 찾은 다음 Wi-Fi에 연결합니다.</translation>
    </message>
    <message>
        <source>This device has no Bluetooth adapter that can be used. Setting up a new server&apos;s Wi-Fi needs Bluetooth.</source>
        <translation>이 기기에 사용할 수 있는 Bluetooth 어댑터가 없습니다. 새 서버의 Wi-Fi를 설정하려면 Bluetooth가 필요합니다.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off.</source>
        <translation>Bluetooth가 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Switch Bluetooth on</source>
        <translation>Bluetooth 켜기</translation>
    </message>
    <message>
        <source>Location services are off. This system searches for Bluetooth devices only while they are on.</source>
        <translation>위치 서비스가 꺼져 있습니다. 이 시스템은 위치 서비스가 켜져 있을 때만 Bluetooth 기기를 검색합니다.</translation>
    </message>
    <message>
        <source>Searching for devices in set-up mode…</source>
        <translation>설정 모드의 기기를 검색하는 중…</translation>
    </message>
    <message>
        <source>Devices in set-up mode</source>
        <translation>설정 모드의 기기</translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation>이름 없는 기기</translation>
    </message>
</context>
<context>
    <name>WirelessErrorPage</name>
    <message>
        <source>Bluetooth error</source>
        <translation>Bluetooth 오류</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>문제가 발생했습니다</translation>
    </message>
    <message>
        <source>An error happened in the Bluetooth connection. Please try again.</source>
        <translation>Bluetooth 연결에서 오류가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Back to the devices</source>
        <translation>기기 목록으로</translation>
    </message>
</context>
<context>
    <name>WirelessLinkPage</name>
    <message>
        <source>Connecting to the device</source>
        <translation>기기에 연결</translation>
    </message>
    <message>
        <source>Connecting over Bluetooth</source>
        <translation>Bluetooth로 연결 중</translation>
    </message>
    <message>
        <source>Connecting to the device…</source>
        <translation>기기에 연결하는 중…</translation>
    </message>
    <message>
        <source>Reading the device and the networks it sees…</source>
        <translation>기기 정보와 기기에서 보이는 네트워크를 읽는 중…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>WirelessNetworksPage</name>
    <message>
        <source>Choose a Wi-Fi network</source>
        <translation>Wi-Fi 네트워크 선택</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>The device is on “%1” at %2.</source>
        <translation>기기가 “%1”에 %2 주소로 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Connect to this server</source>
        <translation>이 서버에 연결</translation>
    </message>
    <message>
        <source>Wi-Fi networks the device sees</source>
        <translation>기기에서 보이는 Wi-Fi 네트워크</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>네트워크 검색 중…</translation>
    </message>
    <message>
        <source>Hidden WiFi</source>
        <translation>숨겨진 Wi-Fi</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>다시 검색</translation>
    </message>
</context>
<context>
    <name>WirelessPasswordPage</name>
    <message>
        <source>Hidden WiFi</source>
        <translation>숨겨진 Wi-Fi</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>“%1”에 연결</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>네트워크 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>The password goes to the device over Bluetooth.</source>
        <translation>비밀번호는 Bluetooth를 통해 기기로 전송됩니다.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>WirelessSetupView</name>
    <message>
        <source>The device reported that this Wi-Fi step failed. Please try again.</source>
        <translation>기기에서 이 Wi-Fi 단계가 실패했다고 보고했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The device could not join “%1”. Check the password and try again.</source>
        <translation>기기가 “%1”에 연결하지 못했습니다. 비밀번호를 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The device could not join the network.</source>
        <translation>기기가 네트워크에 연결하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>ZWaveAddNetworkPage</name>
    <message>
        <source>Add a Z-Wave network</source>
        <translation>Z-Wave 네트워크 추가</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>네트워크 추가</translation>
    </message>
    <message>
        <source>Serial port of the controller</source>
        <translation>컨트롤러의 시리얼 포트</translation>
    </message>
    <message>
        <source>The server offers no serial port for a Z-Wave controller.</source>
        <translation>서버에 Z-Wave 컨트롤러용 시리얼 포트가 없습니다.</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>추가 중…</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>이 서버는 직렬 포트 목록을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ZWaveManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>서버의 직렬 포트를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The Z-Wave networks could not be loaded.</source>
        <translation>Z-Wave 네트워크를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The devices of this Z-Wave network could not be loaded.</source>
        <translation>이 Z-Wave 네트워크의 장치를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Whether this server offers Z-Wave is not known.</source>
        <translation>이 서버가 Z-Wave를 제공하는지 알 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ZWaveNetworkPage</name>
    <message>
        <source>Z-Wave network</source>
        <translation>Z-Wave 네트워크</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>대기 중지</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>이 네트워크는 더 이상 서버에 없습니다.</translation>
    </message>
    <message>
        <source>%1 · home ID %2 · %3</source>
        <translation>%1 · 홈 ID %2 · %3</translation>
    </message>
    <message>
        <source>Include a device</source>
        <translation>기기 포함</translation>
    </message>
    <message>
        <source>Start including a device</source>
        <translation>기기 포함 시작</translation>
    </message>
    <message>
        <source>Exclude a device</source>
        <translation>기기 제외</translation>
    </message>
    <message>
        <source>Start excluding a device</source>
        <translation>기기 제외 시작</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>모든 기기가 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Search by name, product or maker</source>
        <translation>이름, 제품 또는 제조사로 검색</translation>
    </message>
    <message>
        <source>No device has been included in this network yet. Include one with the button above.</source>
        <translation>아직 이 네트워크에 포함된 기기가 없습니다. 위 버튼으로 기기를 포함하세요.</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>검색과 일치하는 기기가 없습니다.</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>기기 %1</translation>
    </message>
    <message>
        <source>Remove %1 from the network? The device has failed and does not answer any more.</source>
        <translation>네트워크에서 %1 기기를 제거할까요? 이 기기는 고장 나서 더 이상 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove failed device</source>
        <translation>고장 난 기기 제거</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>The network waits for a new device. Start the inclusion on the device, usually by pressing its button.</source>
        <translation>네트워크가 새 기기를 기다리고 있습니다. 기기에서 포함을 시작하세요. 보통 기기의 버튼을 누르면 됩니다.</translation>
    </message>
    <message>
        <source>The network waits for a device to leave. Start the exclusion on the device, usually by pressing its button.</source>
        <translation>네트워크가 기기의 제외를 기다리고 있습니다. 기기에서 제외를 시작하세요. 보통 기기의 버튼을 누르면 됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>기기 %n개 연결 끊김</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>기기를 불러오는 중…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>이 서버는 Z-Wave 네트워크의 기기 목록을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ZWaveNodePage</name>
    <message>
        <source>Z-Wave device</source>
        <translation>Z-Wave 기기</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>기기 %1</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>이 기기는 더 이상 네트워크에 없습니다.</translation>
    </message>
    <message>
        <source>The controller is still setting up this device.</source>
        <translation>컨트롤러가 아직 이 기기를 설정하고 있습니다.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>제조사</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>%1 (type %2, id %3)</source>
        <translation>%1(유형 %2, ID %3)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>노드 ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>역할</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>기기 유형</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>링크 품질</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>연결 가능</translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation>절전 중</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Security mode</source>
        <translation>보안 모드</translation>
    </message>
    <message>
        <source>Beaming</source>
        <translation>빔잉</translation>
    </message>
</context>
<context>
    <name>ZWaveSettingsPage</name>
    <message>
        <source>Z-Wave</source>
        <translation>Z-Wave</translation>
    </message>
    <message>
        <source>This server offers no Z-Wave.</source>
        <translation>이 서버는 Z-Wave를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller.</source>
        <translation>아직 Z-Wave 네트워크가 없습니다. Z-Wave 컨트롤러의 시리얼 포트에 네트워크를 추가하세요.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>네트워크 제거</translation>
    </message>
    <message>
        <source>Home ID</source>
        <translation>홈 ID</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>컨트롤러</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>시리얼 포트</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>네트워크 추가</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset the controller of this network to factory settings? All devices leave the network and must be included again.</source>
        <translation>이 네트워크의 컨트롤러를 공장 설정으로 초기화할까요? 모든 기기가 네트워크에서 빠지며 다시 포함해야 합니다.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>네트워크 초기화</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must be included in a new network again.</source>
        <translation>서버에서 이 네트워크를 제거할까요? 이 네트워크의 기기는 새 네트워크에 다시 포함해야 합니다.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>네트워크 제거</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>기기를 불러오는 중…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>이 서버는 Z-Wave 네트워크의 기기 목록을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ZWaveTexts</name>
    <message>
        <source>The controller is busy, or its serial port is in use already.</source>
        <translation>컨트롤러가 사용 중이거나 시리얼 포트가 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>서버가 이 네트워크를 알지 못합니다.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>기기가 이 네트워크에 없습니다.</translation>
    </message>
    <message>
        <source>The controller did not answer in time.</source>
        <translation>컨트롤러가 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The Z-Wave controller reported an error.</source>
        <translation>Z-Wave 컨트롤러에서 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>시작 중</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>컨트롤러</translation>
    </message>
    <message>
        <source>Static controller</source>
        <translation>고정 컨트롤러</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>종단 기기</translation>
    </message>
    <message>
        <source>Routing end device</source>
        <translation>라우팅 종단 기기</translation>
    </message>
    <message>
        <source>Central controller</source>
        <translation>중앙 컨트롤러</translation>
    </message>
    <message>
        <source>Sub-controller</source>
        <translation>보조 컨트롤러</translation>
    </message>
    <message>
        <source>Portable controller</source>
        <translation>휴대용 컨트롤러</translation>
    </message>
    <message>
        <source>Portable reporting controller</source>
        <translation>휴대용 보고 컨트롤러</translation>
    </message>
    <message>
        <source>Portable end device</source>
        <translation>휴대용 종단 기기</translation>
    </message>
    <message>
        <source>Always-on end device</source>
        <translation>상시 작동 종단 기기</translation>
    </message>
    <message>
        <source>Reporting sleeping end device</source>
        <translation>보고형 절전 종단 기기</translation>
    </message>
    <message>
        <source>Listening sleeping end device</source>
        <translation>수신형 절전 종단 기기</translation>
    </message>
    <message>
        <source>Unknown device type</source>
        <translation>알 수 없는 기기 유형</translation>
    </message>
    <message>
        <source>Simple display</source>
        <translation>간단한 디스플레이</translation>
    </message>
    <message>
        <source>Door lock keypad</source>
        <translation>도어록 키패드</translation>
    </message>
    <message>
        <source>Fan switch</source>
        <translation>팬 스위치</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Light dimmer switch</source>
        <translation>조명 디머 스위치</translation>
    </message>
    <message>
        <source>On/off power switch</source>
        <translation>전원 켜기/끄기 스위치</translation>
    </message>
    <message>
        <source>Power strip</source>
        <translation>멀티탭</translation>
    </message>
    <message>
        <source>Audio/video remote control</source>
        <translation>AV 리모컨</translation>
    </message>
    <message>
        <source>Multi-purpose remote control</source>
        <translation>다목적 리모컨</translation>
    </message>
    <message>
        <source>Simple remote control</source>
        <translation>간단한 리모컨</translation>
    </message>
    <message>
        <source>Key fob</source>
        <translation>키 포브</translation>
    </message>
    <message>
        <source>Notification sensor</source>
        <translation>알림 센서</translation>
    </message>
    <message>
        <source>Smoke alarm</source>
        <translation>연기 경보기</translation>
    </message>
    <message>
        <source>Carbon monoxide alarm</source>
        <translation>일산화탄소 경보기</translation>
    </message>
    <message>
        <source>Carbon dioxide alarm</source>
        <translation>이산화탄소 경보기</translation>
    </message>
    <message>
        <source>Heat alarm</source>
        <translation>열 경보기</translation>
    </message>
    <message>
        <source>Water alarm</source>
        <translation>누수 경보기</translation>
    </message>
    <message>
        <source>Access control sensor</source>
        <translation>출입 통제 센서</translation>
    </message>
    <message>
        <source>Home security sensor</source>
        <translation>홈 보안 센서</translation>
    </message>
    <message>
        <source>Power management sensor</source>
        <translation>전력 관리 센서</translation>
    </message>
    <message>
        <source>System sensor</source>
        <translation>시스템 센서</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>비상 경보기</translation>
    </message>
    <message>
        <source>Clock sensor</source>
        <translation>시계 센서</translation>
    </message>
    <message>
        <source>Multi-device alarm sensor</source>
        <translation>다중 기기 경보 센서</translation>
    </message>
    <message>
        <source>Multilevel sensor</source>
        <translation>다단계 센서</translation>
    </message>
    <message>
        <source>Air temperature sensor</source>
        <translation>기온 센서</translation>
    </message>
    <message>
        <source>General purpose sensor</source>
        <translation>범용 센서</translation>
    </message>
    <message>
        <source>Luminance sensor</source>
        <translation>휘도 센서</translation>
    </message>
    <message>
        <source>Power sensor</source>
        <translation>전력 센서</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>습도 센서</translation>
    </message>
    <message>
        <source>Velocity sensor</source>
        <translation>속도 센서</translation>
    </message>
    <message>
        <source>Direction sensor</source>
        <translation>방향 센서</translation>
    </message>
    <message>
        <source>Atmospheric pressure sensor</source>
        <translation>대기압 센서</translation>
    </message>
    <message>
        <source>Barometric pressure sensor</source>
        <translation>기압 센서</translation>
    </message>
    <message>
        <source>Solar radiation sensor</source>
        <translation>일사량 센서</translation>
    </message>
    <message>
        <source>Dew point sensor</source>
        <translation>이슬점 센서</translation>
    </message>
    <message>
        <source>Rain rate sensor</source>
        <translation>강우량 센서</translation>
    </message>
    <message>
        <source>Tide level sensor</source>
        <translation>조위 센서</translation>
    </message>
    <message>
        <source>Weight sensor</source>
        <translation>무게 센서</translation>
    </message>
    <message>
        <source>Voltage sensor</source>
        <translation>전압 센서</translation>
    </message>
    <message>
        <source>Current sensor</source>
        <translation>전류 센서</translation>
    </message>
    <message>
        <source>Carbon dioxide level sensor</source>
        <translation>이산화탄소 농도 센서</translation>
    </message>
    <message>
        <source>Air flow sensor</source>
        <translation>공기 흐름 센서</translation>
    </message>
    <message>
        <source>Tank capacity sensor</source>
        <translation>탱크 용량 센서</translation>
    </message>
    <message>
        <source>Distance sensor</source>
        <translation>거리 센서</translation>
    </message>
    <message>
        <source>Angle position sensor</source>
        <translation>각도 위치 센서</translation>
    </message>
    <message>
        <source>Rotation sensor</source>
        <translation>회전 센서</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>수온 센서</translation>
    </message>
    <message>
        <source>Soil temperature sensor</source>
        <translation>토양 온도 센서</translation>
    </message>
    <message>
        <source>Seismic intensity sensor</source>
        <translation>진도 센서</translation>
    </message>
    <message>
        <source>Seismic magnitude sensor</source>
        <translation>지진 규모 센서</translation>
    </message>
    <message>
        <source>Ultraviolet sensor</source>
        <translation>자외선 센서</translation>
    </message>
    <message>
        <source>Electrical resistivity sensor</source>
        <translation>전기 저항률 센서</translation>
    </message>
    <message>
        <source>Electrical conductivity sensor</source>
        <translation>전기 전도도 센서</translation>
    </message>
    <message>
        <source>Loudness sensor</source>
        <translation>소음 센서</translation>
    </message>
    <message>
        <source>Moisture sensor</source>
        <translation>수분 센서</translation>
    </message>
    <message>
        <source>Frequency sensor</source>
        <translation>주파수 센서</translation>
    </message>
    <message>
        <source>Time sensor</source>
        <translation>시간 센서</translation>
    </message>
    <message>
        <source>Target temperature sensor</source>
        <translation>목표 온도 센서</translation>
    </message>
    <message>
        <source>Multi-device sensor</source>
        <translation>다중 기기 센서</translation>
    </message>
    <message>
        <source>Set-top box</source>
        <translation>셋톱박스</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>사이렌</translation>
    </message>
    <message>
        <source>Sub-energy meter</source>
        <translation>보조 전력량계</translation>
    </message>
    <message>
        <source>Sub-system controller</source>
        <translation>하위 시스템 컨트롤러</translation>
    </message>
    <message>
        <source>HVAC thermostat</source>
        <translation>HVAC 온도 조절기</translation>
    </message>
    <message>
        <source>Setback thermostat</source>
        <translation>절약 모드 온도 조절기</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Open/close valve</source>
        <translation>개폐 밸브</translation>
    </message>
    <message>
        <source>Wall controller</source>
        <translation>벽부착형 컨트롤러</translation>
    </message>
    <message>
        <source>Whole-home meter</source>
        <translation>주택 전체 계량기</translation>
    </message>
    <message>
        <source>Window covering without position</source>
        <translation>위치 없는 창 가리개</translation>
    </message>
    <message>
        <source>Window covering, endpoint aware</source>
        <translation>창 가리개(엔드포인트 인식)</translation>
    </message>
    <message>
        <source>Window covering with position, endpoint aware</source>
        <translation>위치 있는 창 가리개(엔드포인트 인식)</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>보조</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>브리지</translation>
    </message>
    <message>
        <source>static update controller</source>
        <translation>정적 업데이트 컨트롤러</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>고장</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>연결 가능</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>연결 불가</translation>
    </message>
    <message>
        <source>asleep</source>
        <translation>절전 중</translation>
    </message>
    <message>
        <source>link %1 %</source>
        <translation>링크 %1 %</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Not secured</source>
        <translation>보안 없음</translation>
    </message>
    <message>
        <source>S2 Access Control</source>
        <translation>S2 Access Control</translation>
    </message>
    <message>
        <source>S2 Authenticated</source>
        <translation>S2 Authenticated</translation>
    </message>
    <message>
        <source>S2 Unauthenticated</source>
        <translation>S2 Unauthenticated</translation>
    </message>
    <message>
        <source>S0 (older security)</source>
        <translation>S0(이전 보안 방식)</translation>
    </message>
    <message>
        <source>a security class this app does not know (%1)</source>
        <translation>이 앱이 알 수 없는 보안 등급(%1)</translation>
    </message>
</context>
<context>
    <name>ZigbeeAddNetworkPage</name>
    <message>
        <source>Add a Zigbee network</source>
        <translation>Zigbee 네트워크 추가</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>네트워크 추가</translation>
    </message>
    <message>
        <source>Zigbee adapters</source>
        <translation>Zigbee 어댑터</translation>
    </message>
    <message>
        <source>No free Zigbee adapter was recognised on the server.</source>
        <translation>서버에서 사용 가능한 Zigbee 어댑터를 인식하지 못했습니다.</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>시리얼 포트</translation>
    </message>
    <message>
        <source>No other free serial port on the server.</source>
        <translation>서버에 사용 가능한 다른 시리얼 포트가 없습니다.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>백엔드</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>추가 중…</translation>
    </message>
    <message>
        <source>This server does not list its Zigbee adapters.</source>
        <translation>이 서버는 Zigbee 어댑터 목록을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ZigbeeManager</name>
    <message>
        <source>The Zigbee adapters could not be loaded.</source>
        <translation>Zigbee 어댑터를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The Zigbee networks could not be loaded.</source>
        <translation>Zigbee 네트워크를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The devices of this Zigbee network could not be loaded.</source>
        <translation>이 Zigbee 네트워크의 장치를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The Zigbee back-ends of the server could not be loaded.</source>
        <translation>서버의 Zigbee 백엔드를 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNetworkPage</name>
    <message>
        <source>Zigbee network</source>
        <translation>Zigbee 네트워크</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>이 네트워크는 더 이상 서버에 없습니다.</translation>
    </message>
    <message>
        <source>%1 · channel %2 · PAN ID %3</source>
        <translation>%1 · 채널 %2 · PAN ID %3</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>토폴로지</translation>
    </message>
    <message>
        <source>New devices cannot join now.</source>
        <translation>지금은 새 기기가 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Open for new devices</source>
        <translation>새 기기 연결 허용</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>연장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Search by maker, model or address</source>
        <translation>제조사, 모델 또는 주소로 검색</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>검색과 일치하는 기기가 없습니다.</translation>
    </message>
    <message>
        <source>No device has joined this network yet.</source>
        <translation>아직 이 네트워크에 연결된 기기가 없습니다.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · last seen %4</source>
        <translation>%1 · %2 · 링크 %3 % · 마지막 확인 %4</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>연결 가능</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>연결 불가</translation>
    </message>
    <message>
        <source>Remove %1 from the network?</source>
        <translation>네트워크에서 %1 기기를 제거할까요?</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>네트워크 제거</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>기기 제거</translation>
    </message>
    <message>
        <source>Remove the device</source>
        <translation>기기 제거</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset this network to factory settings? All devices leave it and must join again.</source>
        <translation>이 네트워크를 공장 설정으로 초기화할까요? 모든 기기가 네트워크에서 빠지며 다시 연결해야 합니다.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>네트워크 초기화</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must join a new network again.</source>
        <translation>서버에서 이 네트워크를 제거할까요? 이 네트워크의 기기는 새 네트워크에 다시 연결해야 합니다.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>네트워크 제거</translation>
    </message>
    <message>
        <source>Open for %1 s</source>
        <translation>%1초 동안 열림</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>기기를 불러오는 중…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>이 서버는 Zigbee 네트워크의 기기 목록을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNodePage</name>
    <message>
        <source>Zigbee device</source>
        <translation>Zigbee 기기</translation>
    </message>
    <message>
        <source>unknown device</source>
        <translation>알 수 없는 기기</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>이 기기는 더 이상 네트워크에 없습니다.</translation>
    </message>
    <message>
        <source>IEEE address</source>
        <translation>IEEE 주소</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>네트워크 주소</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>제조사</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>연결 가능</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Receiver on when idle</source>
        <translation>유휴 시 수신기 켜짐</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>링크 품질</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>마지막 확인</translation>
    </message>
    <message>
        <source>Endpoints</source>
        <translation>엔드포인트</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>엔드포인트 %1</translation>
    </message>
    <message>
        <source>Input clusters</source>
        <translation>입력 클러스터</translation>
    </message>
    <message>
        <source>Output clusters</source>
        <translation>출력 클러스터</translation>
    </message>
    <message>
        <source>Bindings</source>
        <translation>바인딩</translation>
    </message>
    <message>
        <source>This device is bound to nothing.</source>
        <translation>이 기기에 바인딩된 항목이 없습니다.</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to group %3</source>
        <translation>엔드포인트 %2의 %1 → 그룹 %3</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to %3, endpoint %4</source>
        <translation>엔드포인트 %2의 %1 → %3, 엔드포인트 %4</translation>
    </message>
    <message>
        <source>Remove binding</source>
        <translation>바인딩 제거</translation>
    </message>
    <message>
        <source>Remove this binding? The device no longer controls its target directly.</source>
        <translation>이 바인딩을 제거할까요? 기기가 더 이상 대상을 직접 제어하지 않습니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove the binding</source>
        <translation>바인딩 제거</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>엔드포인트</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>클러스터</translation>
    </message>
    <message>
        <source>Bind to</source>
        <translation>바인딩 대상</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>a group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Its endpoint</source>
        <translation>대상 엔드포인트</translation>
    </message>
    <message>
        <source>This device reports no endpoints yet, so nothing can be bound to it.</source>
        <translation>이 기기가 아직 엔드포인트를 보고하지 않아 바인딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>바인딩</translation>
    </message>
    <message>
        <source>Bind to group %1</source>
        <translation>그룹 %1에 바인딩</translation>
    </message>
    <message>
        <source>Bind to %1</source>
        <translation>%1에 바인딩</translation>
    </message>
    <message>
        <source>Neighbors</source>
        <translation>인접 기기</translation>
    </message>
    <message>
        <source>No neighbors reported.</source>
        <translation>보고된 인접 기기가 없습니다.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · depth %4</source>
        <translation>%1 · %2 · 링크 %3 % · 깊이 %4</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>No routes reported.</source>
        <translation>보고된 경로가 없습니다.</translation>
    </message>
    <message>
        <source>To %1 via %2 · %3</source>
        <translation>대상 %1, 경유 %2 · %3</translation>
    </message>
</context>
<context>
    <name>ZigbeeSettingsPage</name>
    <message>
        <source>Zigbee</source>
        <translation>Zigbee</translation>
    </message>
    <message>
        <source>This server offers no Zigbee.</source>
        <translation>이 서버는 Zigbee를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>There is no Zigbee network yet. Add one on a free adapter of the server.</source>
        <translation>아직 Zigbee 네트워크가 없습니다. 서버의 사용 가능한 어댑터에 네트워크를 추가하세요.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>PAN ID</source>
        <translation>PAN ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>펌웨어</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>백엔드</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>시리얼 포트</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>모든 기기가 연결되어 있습니다.</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>네트워크 추가</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>기기 %n개 연결 끊김</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>기기를 불러오는 중…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>이 서버는 Zigbee 네트워크의 기기 목록을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ZigbeeTexts</name>
    <message>
        <source>The adapter is not available on the server.</source>
        <translation>서버에서 어댑터를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Another network already uses this adapter.</source>
        <translation>다른 네트워크가 이미 이 어댑터를 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>서버가 이 네트워크를 알지 못합니다.</translation>
    </message>
    <message>
        <source>The network cannot be opened for that long.</source>
        <translation>네트워크를 그렇게 오래 열어 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>The network is offline.</source>
        <translation>네트워크가 오프라인입니다.</translation>
    </message>
    <message>
        <source>The server does not know this backend.</source>
        <translation>서버가 이 백엔드를 알지 못합니다.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>기기가 이 네트워크에 없습니다.</translation>
    </message>
    <message>
        <source>The server does not allow this.</source>
        <translation>서버가 이 작업을 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>The adapter cannot use this channel.</source>
        <translation>어댑터가 이 채널을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The Zigbee network reported an error.</source>
        <translation>Zigbee 네트워크에서 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>기기가 제때 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>시작 중</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>업데이트 중</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Coordinator</source>
        <translation>코디네이터</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>라우터</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>종단 기기</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>설정 중</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>설정됨</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>부모</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>자식</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>형제</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Former child</source>
        <translation>이전 자식</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Being discovered</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>Discovery failed</source>
        <translation>검색 실패</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>비활성</translation>
    </message>
    <message>
        <source>Being checked</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Power configuration</source>
        <translation>전원 구성</translation>
    </message>
    <message>
        <source>Device temperature</source>
        <translation>기기 온도</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>식별</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>장면</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>켜기/끄기</translation>
    </message>
    <message>
        <source>On/Off switch configuration</source>
        <translation>켜기/끄기 스위치 구성</translation>
    </message>
    <message>
        <source>Level control</source>
        <translation>레벨 제어</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>경보</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Signal strength location</source>
        <translation>신호 강도 위치</translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation>아날로그 입력</translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation>아날로그 출력</translation>
    </message>
    <message>
        <source>Analog value</source>
        <translation>아날로그 값</translation>
    </message>
    <message>
        <source>Binary input</source>
        <translation>이진 입력</translation>
    </message>
    <message>
        <source>Binary output</source>
        <translation>이진 출력</translation>
    </message>
    <message>
        <source>Binary value</source>
        <translation>이진 값</translation>
    </message>
    <message>
        <source>Multistate input</source>
        <translation>다중 상태 입력</translation>
    </message>
    <message>
        <source>Multistate output</source>
        <translation>다중 상태 출력</translation>
    </message>
    <message>
        <source>Multistate value</source>
        <translation>다중 상태 값</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>커미셔닝</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Poll control</source>
        <translation>폴링 제어</translation>
    </message>
    <message>
        <source>Shade configuration</source>
        <translation>차양 구성</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>도어록</translation>
    </message>
    <message>
        <source>Window covering</source>
        <translation>창 가리개</translation>
    </message>
    <message>
        <source>Pump configuration and control</source>
        <translation>펌프 구성 및 제어</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation>온도 조절기</translation>
    </message>
    <message>
        <source>Fan control</source>
        <translation>팬 제어</translation>
    </message>
    <message>
        <source>Dehumidification control</source>
        <translation>제습 제어</translation>
    </message>
    <message>
        <source>Thermostat user interface</source>
        <translation>온도 조절기 사용자 인터페이스</translation>
    </message>
    <message>
        <source>Color control</source>
        <translation>색상 제어</translation>
    </message>
    <message>
        <source>Ballast configuration</source>
        <translation>안정기 구성</translation>
    </message>
    <message>
        <source>Illuminance measurement</source>
        <translation>조도 측정</translation>
    </message>
    <message>
        <source>Illuminance level sensing</source>
        <translation>조도 수준 감지</translation>
    </message>
    <message>
        <source>Temperature measurement</source>
        <translation>온도 측정</translation>
    </message>
    <message>
        <source>Pressure measurement</source>
        <translation>압력 측정</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>유량 측정</translation>
    </message>
    <message>
        <source>Humidity measurement</source>
        <translation>습도 측정</translation>
    </message>
    <message>
        <source>Occupancy sensing</source>
        <translation>재실 감지</translation>
    </message>
    <message>
        <source>Security zone</source>
        <translation>보안 구역</translation>
    </message>
    <message>
        <source>Security control panel</source>
        <translation>보안 제어판</translation>
    </message>
    <message>
        <source>Warning device</source>
        <translation>경고 장치</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>요금</translation>
    </message>
    <message>
        <source>Demand response and load control</source>
        <translation>수요 반응 및 부하 제어</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>계량</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>메시징</translation>
    </message>
    <message>
        <source>Tunneling</source>
        <translation>터널링</translation>
    </message>
    <message>
        <source>Key establishment</source>
        <translation>키 설정</translation>
    </message>
    <message>
        <source>Touchlink commissioning</source>
        <translation>터치링크 커미셔닝</translation>
    </message>
    <message>
        <source>Appliance control</source>
        <translation>가전 제어</translation>
    </message>
    <message>
        <source>Appliance identification</source>
        <translation>가전 식별</translation>
    </message>
    <message>
        <source>Appliance events and alerts</source>
        <translation>가전 이벤트 및 알림</translation>
    </message>
    <message>
        <source>Appliance statistics</source>
        <translation>가전 통계</translation>
    </message>
    <message>
        <source>Electrical measurement</source>
        <translation>전기 측정</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Green Power</source>
        <translation>Green Power</translation>
    </message>
    <message>
        <source>Maker-specific</source>
        <translation>제조사 전용</translation>
    </message>
    <message>
        <source>Cluster %1</source>
        <translation>클러스터 %1</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>엔드포인트 %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Any channel</source>
        <translation>모든 채널</translation>
    </message>
    <message>
        <source>Light-link channels (11, 15, 20, 25)</source>
        <translation>Light Link 채널(11, 15, 20, 25)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>채널 %1</translation>
    </message>
</context>
<context>
    <name>ZigbeeTopologyPage</name>
    <message>
        <source>Network topology</source>
        <translation>네트워크 토폴로지</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>이 네트워크는 더 이상 서버에 없습니다.</translation>
    </message>
    <message>
        <source>The stronger the line between two devices, the better their link.</source>
        <translation>두 기기 사이의 선이 굵을수록 연결 상태가 좋습니다.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로고침</translation>
    </message>
    <message numerus="yes">
        <source>This network has %n device(s), too many to draw. The network&apos;s page lists them all.</source>
        <translation>
            <numerusform>이 네트워크에는 기기가 %n개 있어 그리기에 너무 많습니다. 네트워크 페이지에 모두 나와 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>기기를 불러오는 중…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>이 서버는 Zigbee 네트워크의 기기 목록을 제공하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Zintu</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Remove server</source>
        <translation>서버 제거</translation>
    </message>
    <message>
        <source>Remove %1? Its login, pinned certificate and settings on this device are forgotten.</source>
        <translation>%1 서버를 제거할까요? 이 기기에 저장된 로그인 정보, 고정된 인증서 및 설정이 삭제됩니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>ZintuConfiguration</name>
    <message>
        <source>The server&apos;s configuration could not be loaded.</source>
        <translation>서버 구성을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The MQTT broker&apos;s interfaces could not be loaded.</source>
        <translation>MQTT 브로커의 인터페이스를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The MQTT client policies could not be loaded.</source>
        <translation>MQTT 클라이언트 정책을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The backups could not be listed.</source>
        <translation>백업 목록을 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ZintuConnection</name>
    <message>
        <source>The proxy did not answer in time</source>
        <translation>프록시가 제때 응답하지 않았습니다</translation>
    </message>
</context>
<context>
    <name>ZintuEnergy</name>
    <message>
        <source>The chargers&apos; settings could not be loaded.</source>
        <translation>충전기 설정을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The charging schedules could not be loaded.</source>
        <translation>충전 일정을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The spot-market providers could not be loaded.</source>
        <translation>현물 시장 공급자를 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>The energy settings could not be loaded.</source>
        <translation>에너지 설정을 불러올 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ZoneCard</name>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>ZonePage</name>
    <message>
        <source>Removed zone</source>
        <translation>제거된 구역</translation>
    </message>
    <message>
        <source>a thing</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 추가</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>The server removed this zone.</source>
        <translation>서버에서 이 구역을 제거했습니다.</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>설정 온도</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Standby %1</source>
        <translation>대기 %1</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>임시 설정</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>설정 온도</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Remove the override</source>
        <translation>임시 설정 해제</translation>
    </message>
    <message>
        <source>Override the setpoint</source>
        <translation>설정 온도 임시 변경</translation>
    </message>
    <message>
        <source>Override to %1</source>
        <translation>임시 설정: %1</translation>
    </message>
    <message>
        <source>Week schedule</source>
        <translation>주간 일정</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>온도 조절기</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>밸브</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>창문 센서</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>실내 센서</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>실외 센서</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>ZoneSummary</name>
    <message>
        <source>Setpoint now</source>
        <translation>현재 설정 온도</translation>
    </message>
    <message>
        <source>Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³</source>
        <translation>습도 %1 % · VOC %2 · PM2.5 %3 µg/m³</translation>
    </message>
</context>
<context>
    <name>ZoneTexts</name>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
</context>
<context>
    <name>ZonedTime</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ZonesPage</name>
    <message>
        <source>Air conditioning</source>
        <translation>냉난방</translation>
    </message>
    <message>
        <source>New zone</source>
        <translation>새 구역</translation>
    </message>
    <message>
        <source>This server has no air-conditioning zones yet.</source>
        <translation>이 서버에 아직 냉난방 구역이 없습니다.</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>구역 제거</translation>
    </message>
    <message>
        <source>Remove the zone “%1”? Its schedule and its assignments go with it.</source>
        <translation>“%1” 구역을 제거할까요? 구역의 일정과 기기 할당도 함께 삭제됩니다.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>New zone %1</source>
        <translation>새 구역 %1</translation>
    </message>
    <message>
        <source>Rename zone</source>
        <translation>구역 이름 변경</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Rename to %1</source>
        <translation>이름 변경: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>구역 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>description for accesscontroltemplates</name>
    <message>
        <source>Alert me on denied access attempts</source>
        <translation>출입 거부 시도 시 알림</translation>
    </message>
    <message>
        <source>Notify my about access</source>
        <translation>출입 시 알림</translation>
    </message>
    <message>
        <source>Notify my about user access</source>
        <translation>사용자 출입 시 알림</translation>
    </message>
</context>
<context>
    <name>description for buttontemplates</name>
    <message>
        <source>Turn on lights</source>
        <translation>조명 켜기</translation>
    </message>
    <message>
        <source>Turn off lights</source>
        <translation>조명 끄기</translation>
    </message>
    <message>
        <source>Switch a light</source>
        <translation>조명 전환</translation>
    </message>
    <message>
        <source>Turn off all lights</source>
        <translation>모든 조명 끄기</translation>
    </message>
</context>
<context>
    <name>description for daylightsensor</name>
    <message>
        <source>Turn on a light while it&apos;s dark outside</source>
        <translation>밖이 어두운 동안 조명 켜기</translation>
    </message>
    <message>
        <source>Turn on a light when it gets dark outside</source>
        <translation>밖이 어두워지면 조명 켜기</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>밖이 어두워지면 모든 조명 켜기</translation>
    </message>
</context>
<context>
    <name>description for doorbellruletemplates</name>
    <message>
        <source>Alert on doorbell ring</source>
        <translation>초인종이 울리면 알림</translation>
    </message>
</context>
<context>
    <name>description for irrigationtemplates</name>
    <message>
        <source>Schedule an irrigation</source>
        <translation>물 주기 예약</translation>
    </message>
</context>
<context>
    <name>description for lighttemplates</name>
    <message>
        <source>Wake up with light</source>
        <translation>조명으로 기상</translation>
    </message>
</context>
<context>
    <name>description for mediatemplates</name>
    <message>
        <source>Dim light while watching TV</source>
        <translation>TV 시청 중 조명 어둡게</translation>
    </message>
    <message>
        <source>Automatic night mode</source>
        <translation>자동 야간 모드</translation>
    </message>
    <message>
        <source>Play/pause music by button press</source>
        <translation>버튼으로 음악 재생/일시 중지</translation>
    </message>
    <message>
        <source>Toggle mute by button press</source>
        <translation>버튼으로 음소거 전환</translation>
    </message>
    <message>
        <source>Increase volume by button press</source>
        <translation>버튼으로 음량 높이기</translation>
    </message>
    <message>
        <source>Decrease volume by button press</source>
        <translation>버튼으로 음량 낮추기</translation>
    </message>
</context>
<context>
    <name>description for notificationtemplates</name>
    <message>
        <source>Notify me when a device runs out of battery</source>
        <translation>기기 배터리가 떨어지면 알림</translation>
    </message>
    <message>
        <source>Notify me when something dries out</source>
        <translation>무언가가 마르면 알림</translation>
    </message>
    <message>
        <source>Notify me when a thing gets disconnected</source>
        <translation>기기 연결이 끊어지면 알림</translation>
    </message>
    <message>
        <source>Notify me when a thing connects</source>
        <translation>기기가 연결되면 알림</translation>
    </message>
</context>
<context>
    <name>description for presencesensortemplates</name>
    <message>
        <source>Turn on something while being present</source>
        <translation>집에 있는 동안 기기 켜기</translation>
    </message>
    <message>
        <source>Turn off something when leaving</source>
        <translation>나갈 때 기기 끄기</translation>
    </message>
    <message>
        <source>Turn off everything when leaving</source>
        <translation>나갈 때 모두 끄기</translation>
    </message>
    <message>
        <source>Turn off all lights when leaving</source>
        <translation>나갈 때 모든 조명 끄기</translation>
    </message>
    <message>
        <source>Turn on something when arriving</source>
        <translation>도착하면 기기 켜기</translation>
    </message>
</context>
<context>
    <name>description for smartmetertemplates</name>
    <message>
        <source>Charge my car while producing energy</source>
        <translation>에너지를 생산하는 동안 차량 충전</translation>
    </message>
    <message>
        <source>Turn on heating while producing energy</source>
        <translation>에너지를 생산하는 동안 난방 켜기</translation>
    </message>
</context>
<context>
    <name>description for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation>집에 있는 동안 온도 설정</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for accesscontroltemplates</name>
    <message>
        <source>Denied access attempt on %0</source>
        <translation>%0 출입 거부 시도</translation>
    </message>
    <message>
        <source>Access granted on %0</source>
        <translation>%0 출입 허용</translation>
    </message>
    <message>
        <source>Access granted to user on %0</source>
        <translation>%0 사용자 출입 허용</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for buttontemplates</name>
    <message>
        <source>%0 turns on %1</source>
        <translation>%0 버튼으로 %1 켜기</translation>
    </message>
    <message>
        <source>%0 turns off %1</source>
        <translation>%0 버튼으로 %1 끄기</translation>
    </message>
    <message>
        <source>%0 switches %1</source>
        <translation>%0 버튼으로 %1 전환</translation>
    </message>
    <message>
        <source>Turn off everything with %0</source>
        <translation>%0 버튼으로 모두 끄기</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for daylightsensor</name>
    <message>
        <source>Turn on %1 while it&apos;s dark outside</source>
        <translation>밖이 어두운 동안 %1 켜기</translation>
    </message>
    <message>
        <source>Turn on %1 when it gets dark outside (%0)</source>
        <translation>밖이 어두워지면 %1 켜기(%0)</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>밖이 어두워지면 모든 조명 켜기</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for doorbellruletemplates</name>
    <message>
        <source>Alert %1 when someone is at %0</source>
        <translation>%0에 누군가 있으면 %1에 알림</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for irrigationtemplates</name>
    <message>
        <source>Schedule for %0</source>
        <translation>%0 일정</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for lighttemplates</name>
    <message>
        <source>Wake up with %0</source>
        <translation>%0 조명으로 기상</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for mediatemplates</name>
    <message>
        <source>%0 dims %1 for movie time</source>
        <translation>영화 시간에 %0 재생 시 %1 어둡게</translation>
    </message>
    <message>
        <source>Automatic night mode on %0</source>
        <translation>%0 자동 야간 모드</translation>
    </message>
    <message>
        <source>%1 toggles play/pause on %0</source>
        <translation>%1 버튼으로 %0 재생/일시 중지 전환</translation>
    </message>
    <message>
        <source>%1 toggles mute on %0</source>
        <translation>%1 버튼으로 %0 음소거 전환</translation>
    </message>
    <message>
        <source>%1 increases volume on %0</source>
        <translation>%1 버튼으로 %0 음량 높이기</translation>
    </message>
    <message>
        <source>%1 decreases volume on %0</source>
        <translation>%1 버튼으로 %0 음량 낮추기</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for notificationtemplates</name>
    <message>
        <source>Low battery alert for %0</source>
        <translation>%0 배터리 부족 알림</translation>
    </message>
    <message>
        <source>Notify %1 when %0 dries out</source>
        <translation>%0 건조 시 %1에 알림</translation>
    </message>
    <message>
        <source>Disconnect alert for %0</source>
        <translation>%0 연결 끊김 알림</translation>
    </message>
    <message>
        <source>Connection notification for %0</source>
        <translation>%0 연결 알림</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for presencesensortemplates</name>
    <message>
        <source>Turn on %1 while %0 reports presence</source>
        <translation>%0에서 재실이 감지되는 동안 %1 켜기</translation>
    </message>
    <message>
        <source>Turn off %1 when %0 reports leaving</source>
        <translation>%0에서 외출이 감지되면 %1 끄기</translation>
    </message>
    <message>
        <source>Turn off everything when %0 reports leaving</source>
        <translation>%0에서 외출이 감지되면 모두 끄기</translation>
    </message>
    <message>
        <source>Turn off all lights when %0 reports leaving</source>
        <translation>%0에서 외출이 감지되면 모든 조명 끄기</translation>
    </message>
    <message>
        <source>Turn on %1 when %0 reports arriving</source>
        <translation>%0에서 도착이 감지되면 %1 켜기</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for smartmetertemplates</name>
    <message>
        <source>Smart car charging</source>
        <translation>스마트 차량 충전</translation>
    </message>
    <message>
        <source>Smart heating</source>
        <translation>스마트 난방</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for template</name>
    <message>
        <source>%0 ...</source>
        <translation>%0 ...</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation>집에 있는 동안 온도 설정</translation>
    </message>
</context>
</TS>
