<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name>ActionDialog</name>
    <message>
        <source>Run</source>
        <translation>Chạy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>AddThingWizard</name>
    <message>
        <source>Set up again</source>
        <translation>Thiết lập lại</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Thêm thiết bị</translation>
    </message>
    <message>
        <source>The thing is set up again.</source>
        <translation>Thiết bị đã được thiết lập lại.</translation>
    </message>
    <message>
        <source>The thing has been added.</source>
        <translation>Thiết bị đã được thêm.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. The set-up did not finish.</source>
        <translation>Mất kết nối tới máy chủ. Quá trình thiết lập chưa hoàn tất.</translation>
    </message>
    <message>
        <source>The server did not take the request.</source>
        <translation>Máy chủ không chấp nhận yêu cầu.</translation>
    </message>
    <message>
        <source>This kind of pairing is not supported by this app.</source>
        <translation>Ứng dụng này không hỗ trợ kiểu ghép nối này.</translation>
    </message>
    <message>
        <source>Search by type or maker</source>
        <translation>Tìm theo loại hoặc nhà sản xuất</translation>
    </message>
    <message>
        <source>No type of thing matches.</source>
        <translation>Không có loại thiết bị nào phù hợp.</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Tìm lại</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>Enter by hand</source>
        <translation>Nhập thủ công</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Đang tìm…</translation>
    </message>
    <message>
        <source>No new device was found.</source>
        <translation>Không tìm thấy thiết bị mới.</translation>
    </message>
    <message>
        <source>%1, found by the server</source>
        <translation>%1, do máy chủ tìm thấy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Thiết lập</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Ghép nối</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>Đang ghép nối…</translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation>Đang chờ máy chủ…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>The set-up failed</source>
        <translation>Thiết lập không thành công</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>The pairing was canceled.</source>
        <translation>Đã hủy ghép nối.</translation>
    </message>
</context>
<context>
    <name>AirConditioningManager</name>
    <message>
        <source>The zones could not be loaded.</source>
        <translation>Không thể tải các vùng.</translation>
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
        <translation>Không ghi đè</translation>
    </message>
    <message>
        <source>For a number of minutes</source>
        <translation>Trong một số phút</translation>
    </message>
    <message>
        <source>Until changed</source>
        <translation>Cho đến khi thay đổi</translation>
    </message>
    <message>
        <source>Until the next event</source>
        <translation>Cho đến sự kiện tiếp theo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>No override: the schedule and the standby setpoint apply.</source>
        <translation>Không ghi đè: áp dụng lịch và nhiệt độ chờ.</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1 đến %2</translation>
    </message>
    <message>
        <source>%1 until changed</source>
        <translation>%1 cho đến khi thay đổi</translation>
    </message>
    <message>
        <source>%1 until the next event</source>
        <translation>%1 cho đến sự kiện tiếp theo</translation>
    </message>
    <message>
        <source>An override the program does not know</source>
        <translation>Kiểu ghi đè mà chương trình không biết</translation>
    </message>
    <message>
        <source>Schedule active</source>
        <translation>Đang chạy theo lịch</translation>
    </message>
    <message>
        <source>Override active</source>
        <translation>Đang ghi đè</translation>
    </message>
    <message>
        <source>Window open</source>
        <translation>Cửa sổ đang mở</translation>
    </message>
    <message>
        <source>Bad air</source>
        <translation>Không khí kém</translation>
    </message>
    <message>
        <source>High humidity</source>
        <translation>Độ ẩm cao</translation>
    </message>
    <message>
        <source>the server does not know this zone.</source>
        <translation>máy chủ không biết vùng này.</translation>
    </message>
    <message>
        <source>a time of the schedule is not valid.</source>
        <translation>một mốc thời gian trong lịch không hợp lệ.</translation>
    </message>
    <message>
        <source>the server does not know one of the things.</source>
        <translation>máy chủ không biết một trong các thiết bị.</translation>
    </message>
    <message>
        <source>a thing cannot take this role.</source>
        <translation>một thiết bị không thể đảm nhận vai trò này.</translation>
    </message>
    <message>
        <source>the server gave an error the program does not know.</source>
        <translation>máy chủ báo một lỗi mà chương trình không biết.</translation>
    </message>
</context>
<context>
    <name>BackupFilePage</name>
    <message>
        <source>Backup</source>
        <translation>Bản sao lưu</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Tệp lưu trữ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Server version</source>
        <translation>Phiên bản máy chủ</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>A restore replaces the server&apos;s configuration with this backup; the server reboots once it has finished.</source>
        <translation>Khôi phục sẽ thay cấu hình của máy chủ bằng bản sao lưu này; máy chủ sẽ khởi động lại khi hoàn tất.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>Khôi phục máy chủ từ %1? Máy chủ sẽ khởi động lại khi khôi phục xong.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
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
        <translation>một trong các giá trị không hợp lệ.</translation>
    </message>
    <message>
        <source>the server has no such backup.</source>
        <translation>máy chủ không có bản sao lưu này.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>cài đặt không hợp lệ.</translation>
    </message>
    <message>
        <source>the server gave a reason this program does not know.</source>
        <translation>máy chủ báo một lý do mà chương trình không biết.</translation>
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
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupUploadCheck</name>
    <message>
        <source>Choose the backup file on this device.</source>
        <translation>Chọn tệp sao lưu trên thiết bị này.</translation>
    </message>
    <message>
        <source>There is no such file on this device.</source>
        <translation>Không có tệp này trên thiết bị này.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>Đây là thư mục, không phải tệp sao lưu.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Không đọc được tệp.</translation>
    </message>
    <message>
        <source>The file is empty: it is no backup.</source>
        <translation>Tệp trống: đây không phải bản sao lưu.</translation>
    </message>
    <message>
        <source>The file is too small to be a backup.</source>
        <translation>Tệp quá nhỏ để là một bản sao lưu.</translation>
    </message>
    <message>
        <source>The file is larger than any backup of a server.</source>
        <translation>Tệp lớn hơn mọi bản sao lưu của máy chủ.</translation>
    </message>
    <message>
        <source>The file is no backup of a server: a backup is a compressed archive (.tar.gz).</source>
        <translation>Tệp không phải bản sao lưu máy chủ: bản sao lưu là tệp nén (.tar.gz).</translation>
    </message>
</context>
<context>
    <name>BackupsPage</name>
    <message>
        <source>Backups</source>
        <translation>Sao lưu</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Hằng ngày</translation>
    </message>
    <message>
        <source>Every two days</source>
        <translation>Hai ngày một lần</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Hằng tuần</translation>
    </message>
    <message>
        <source>Every 30 days</source>
        <translation>30 ngày một lần</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Save the backup settings</source>
        <translation>Lưu cài đặt sao lưu</translation>
    </message>
    <message>
        <source>Create a backup</source>
        <translation>Tạo bản sao lưu</translation>
    </message>
    <message>
        <source>Create and download a backup</source>
        <translation>Tạo và tải xuống bản sao lưu</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Tải xuống %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Khôi phục %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>The server offered no download.</source>
        <translation>Máy chủ không cung cấp bản tải xuống.</translation>
    </message>
    <message>
        <source>Restore the server?</source>
        <translation>Khôi phục máy chủ?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Delete the backup?</source>
        <translation>Xóa bản sao lưu?</translation>
    </message>
    <message>
        <source>Delete %1 from the server? It cannot be restored afterwards, and unless a copy is kept elsewhere, this state of the home is gone for good.</source>
        <translation>Xóa %1 khỏi máy chủ? Sau đó không thể khôi phục lại, và nếu không có bản sao ở nơi khác, trạng thái này của ngôi nhà sẽ mất vĩnh viễn.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>The backup was saved as %1.</source>
        <translation>Đã lưu bản sao lưu thành %1.</translation>
    </message>
    <message>
        <source>%1 was uploaded. The server will reboot once the restore has finished.</source>
        <translation>Đã tải lên %1. Máy chủ sẽ khởi động lại khi khôi phục xong.</translation>
    </message>
    <message>
        <source>%2 is %1 large. Download it to this device all the same?</source>
        <translation>%2 có dung lượng %1. Vẫn tải xuống thiết bị này?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Backups on the server</source>
        <translation>Bản sao lưu trên máy chủ</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Tạo bản sao lưu</translation>
    </message>
    <message>
        <source>Create and download</source>
        <translation>Tạo và tải xuống</translation>
    </message>
    <message>
        <source>Downloads are saved in this folder of this device:</source>
        <translation>Tệp tải xuống được lưu vào thư mục này trên thiết bị này:</translation>
    </message>
    <message>
        <source>Folder for downloads</source>
        <translation>Thư mục tải xuống</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Filter by name or server version</source>
        <translation>Lọc theo tên hoặc phiên bản máy chủ</translation>
    </message>
    <message>
        <source>No backup matches the filter.</source>
        <translation>Không có bản sao lưu nào khớp bộ lọc.</translation>
    </message>
    <message>
        <source>The server keeps no backups.</source>
        <translation>Máy chủ không giữ bản sao lưu nào.</translation>
    </message>
    <message>
        <source>Restore from a file</source>
        <translation>Khôi phục từ tệp</translation>
    </message>
    <message>
        <source>Backup file on this device</source>
        <translation>Tệp sao lưu trên thiết bị này</translation>
    </message>
    <message>
        <source>Upload and restore</source>
        <translation>Tải lên và khôi phục</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>Khôi phục máy chủ từ %1? Máy chủ sẽ khởi động lại khi khôi phục xong.</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Sao lưu tự động</translation>
    </message>
    <message>
        <source>Make backups automatically</source>
        <translation>Tự động sao lưu</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Chu kỳ</translation>
    </message>
    <message>
        <source>Hours between backups</source>
        <translation>Số giờ giữa các lần sao lưu</translation>
    </message>
    <message>
        <source>Backups to keep</source>
        <translation>Số bản sao lưu giữ lại</translation>
    </message>
    <message>
        <source>Folder on the server</source>
        <translation>Thư mục trên máy chủ</translation>
    </message>
    <message>
        <source>For example /var/lib/backups</source>
        <translation>Ví dụ /var/lib/backups</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Lưu cài đặt</translation>
    </message>
    <message>
        <source>Download a large backup?</source>
        <translation>Tải xuống bản sao lưu lớn?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Backup file to restore</source>
        <translation>Tệp sao lưu để khôi phục</translation>
    </message>
</context>
<context>
    <name>BarSeriesAdapter</name>
    <message>
        <source>The values of this period could not be fetched.</source>
        <translation>Không thể lấy các giá trị của khoảng thời gian này.</translation>
    </message>
    <message>
        <source>Values before %1 %2 could not be fetched and are missing from the bars.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>Không thể lấy các giá trị trước %1 %2 nên chúng bị thiếu trong các cột.</translation>
    </message>
</context>
<context>
    <name>BoolSeriesAdapter</name>
    <message>
        <source>Changes before %1 %2 are not shown.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>Các thay đổi trước %1 %2 không được hiển thị.</translation>
    </message>
</context>
<context>
    <name>CertificateDialog</name>
    <message>
        <source>Trust this server&apos;s certificate?</source>
        <translation>Tin cậy chứng chỉ của máy chủ này?</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed</source>
        <translation>Chứng chỉ của máy chủ đã thay đổi</translation>
    </message>
    <message>
        <source>Don&apos;t connect</source>
        <translation>Không kết nối</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Tin cậy và kết nối</translation>
    </message>
    <message>
        <source>This device cannot vouch for this certificate. %1</source>
        <translation>Thiết bị này không thể xác minh chứng chỉ này. %1</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one shown on the server before you trust it. Trusting it remembers this certificate for this server.</source>
        <translation>Hãy so sánh dấu vân tay với dấu vân tay hiển thị trên máy chủ trước khi tin cậy. Khi tin cậy, chứng chỉ này sẽ được ghi nhớ cho máy chủ này.</translation>
    </message>
    <message>
        <source>This program has signed in to this server before, but has not yet seen its certificate. Compare the fingerprint with the one shown on the server before you trust it: only then is your sign-in sent.</source>
        <translation>Chương trình đã từng đăng nhập vào máy chủ này nhưng chưa thấy chứng chỉ của nó. Hãy so sánh dấu vân tay với dấu vân tay hiển thị trên máy chủ trước khi tin cậy: chỉ khi đó thông tin đăng nhập mới được gửi đi.</translation>
    </message>
    <message>
        <source>This can happen after the server was reinstalled. It can also mean that someone is listening in. Compare the fingerprint with the one shown on the server before you trust it.</source>
        <translation>Điều này có thể xảy ra sau khi cài đặt lại máy chủ. Nó cũng có thể có nghĩa là có người đang nghe lén. Hãy so sánh dấu vân tay với dấu vân tay hiển thị trên máy chủ trước khi tin cậy.</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint</source>
        <translation>Dấu vân tay SHA-256</translation>
    </message>
    <message>
        <source>Server: %1, at %2</source>
        <translation>Máy chủ: %1, tại %2</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Máy chủ: %1</translation>
    </message>
    <message>
        <source>Server at %1</source>
        <translation>Máy chủ tại %1</translation>
    </message>
    <message>
        <source>Issued by (the authority that signed this certificate):</source>
        <translation>Được cấp bởi (tổ chức chứng thực đã ký chứng chỉ này):</translation>
    </message>
</context>
<context>
    <name>CertificateTrust</name>
    <message>
        <source>It expired on %1.</source>
        <translation>Chứng chỉ đã hết hạn vào %1.</translation>
    </message>
    <message>
        <source>It is not valid before %1.</source>
        <translation>Chứng chỉ chưa có hiệu lực trước %1.</translation>
    </message>
    <message>
        <source>It was issued by a certificate authority this device does not know.</source>
        <translation>Chứng chỉ do một tổ chức cấp chứng chỉ mà thiết bị này không biết cấp.</translation>
    </message>
    <message>
        <source>This device&apos;s clock says it is %1.</source>
        <translation>Đồng hồ của thiết bị này đang là %1.</translation>
    </message>
</context>
<context>
    <name>ChargerCard</name>
    <message>
        <source>Normal charging</source>
        <translation>Sạc thường</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Sạc tiết kiệm</translation>
    </message>
    <message>
        <source>Eco charging, ready by %1</source>
        <translation>Sạc tiết kiệm, sẵn sàng lúc %1</translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Dừng sạc</translation>
    </message>
    <message>
        <source>Ready by</source>
        <translation>Sẵn sàng lúc</translation>
    </message>
    <message>
        <source>The server keeps no charging configuration for this charger.</source>
        <translation>Máy chủ không lưu cấu hình sạc cho bộ sạc này.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mục tiêu</translation>
    </message>
    <message>
        <source>Target %1 %</source>
        <translation>Mục tiêu %1 %</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Chọn thời gian</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — đã qua</translation>
    </message>
    <message>
        <source>Used in “%1”</source>
        <translation>Dùng trong “%1”</translation>
    </message>
    <message>
        <source>Spot market</source>
        <translation>Thị trường giao ngay</translation>
    </message>
    <message>
        <source>Spot-market share %1 %</source>
        <translation>Tỷ lệ thị trường giao ngay %1 %</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Resume charging</source>
        <translation>Tiếp tục sạc</translation>
    </message>
</context>
<context>
    <name>ChargerPanel</name>
    <message>
        <source>The charger is not available</source>
        <translation>Bộ sạc không khả dụng</translation>
    </message>
    <message>
        <source>Please make sure the charger is connected and reachable.</source>
        <translation>Vui lòng kiểm tra bộ sạc đã được kết nối và có thể truy cập.</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Chưa gán xe</translation>
    </message>
    <message>
        <source>The eco mode is only available if there is a car assigned to the charger. Assign an existing car to the charger or add a new one.</source>
        <translation>Chế độ tiết kiệm chỉ dùng được khi bộ sạc đã được gán xe. Hãy gán một xe có sẵn cho bộ sạc hoặc thêm xe mới.</translation>
    </message>
    <message>
        <source>Overload protection is active</source>
        <translation>Bảo vệ quá tải đang hoạt động</translation>
    </message>
    <message>
        <source>One or more phases have reached the limit and charging has been throttled.</source>
        <translation>Một hoặc nhiều pha đã đạt giới hạn và công suất sạc đã bị giảm.</translation>
    </message>
    <message>
        <source>Car not plugged in</source>
        <translation>Xe chưa cắm sạc</translation>
    </message>
    <message>
        <source>The car is currently not plugged into the charger.</source>
        <translation>Hiện xe chưa được cắm vào bộ sạc.</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Đã đạt mục tiêu sạc</translation>
    </message>
    <message>
        <source>Continue charging has been disabled in the charger settings.</source>
        <translation>Tính năng tiếp tục sạc đã bị tắt trong cài đặt bộ sạc.</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Chế độ sạc bị khóa trong %1</translation>
    </message>
    <message>
        <source>To avoid frequent charging interruptions, the current charging mode is fixed.

Background: Some vehicles classify the energy source as unreliable in the event of frequent interruptions and block the charging process.</source>
        <translation>Để tránh ngắt sạc thường xuyên, chế độ sạc hiện tại được giữ cố định.

Lý do: Một số xe coi nguồn điện là không ổn định nếu bị ngắt thường xuyên và sẽ chặn quá trình sạc.</translation>
    </message>
    <message>
        <source>Unreachable charging target</source>
        <translation>Không thể đạt mục tiêu sạc</translation>
    </message>
    <message>
        <source>It is not possible to reach the desired target in time. It would take additional %1 to reach the desired target.</source>
        <translation>Không thể đạt mục tiêu mong muốn kịp thời. Cần thêm %1 để đạt mục tiêu.</translation>
    </message>
    <message>
        <source>Prioritizing home storage</source>
        <translation>Ưu tiên pin lưu trữ</translation>
    </message>
    <message>
        <source>Home storage is at %1%. %2% remain until the configured storage priority limit of %3% is reached.</source>
        <translation>Pin lưu trữ đang ở mức %1%. Còn %2% nữa là đạt giới hạn ưu tiên lưu trữ đã cài đặt %3%.</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>Đang chờ điện dư</translation>
    </message>
    <message>
        <source>Vehicle charging will start when enough surplus energy is available.</source>
        <translation>Xe sẽ bắt đầu sạc khi có đủ điện dư.</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>Đang chờ giá điện rẻ</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for the next cheaper spot market window from %1 to %2.</source>
        <translation>Xe được lên lịch sạc trong khung giờ rẻ hơn tiếp theo của thị trường giao ngay, từ %1 đến %2.</translation>
    </message>
    <message>
        <source>Waiting for target time</source>
        <translation>Đang chờ giờ mục tiêu</translation>
    </message>
    <message>
        <source>Vehicle charging will start at %1, the latest planned time to meet the configured target.</source>
        <translation>Xe sẽ bắt đầu sạc lúc %1, thời điểm muộn nhất theo kế hoạch để đạt mục tiêu đã cài đặt.</translation>
    </message>
    <message>
        <source>Vehicle status unavailable</source>
        <translation>Không có trạng thái xe</translation>
    </message>
    <message>
        <source>The energy manager cannot determine the current vehicle charging status.</source>
        <translation>Bộ quản lý năng lượng không xác định được trạng thái sạc hiện tại của xe.</translation>
    </message>
    <message>
        <source>Waiting for phase limit</source>
        <translation>Đang chờ giới hạn pha</translation>
    </message>
    <message>
        <source>Charging is paused because the configured phase power limit does not allow the minimum charging current.</source>
        <translation>Tạm dừng sạc vì giới hạn công suất pha đã cài đặt không cho phép dòng sạc tối thiểu.</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Đang sạc bằng điện dư</translation>
    </message>
    <message>
        <source>The car is currently charging using surplus energy.</source>
        <translation>Xe đang được sạc bằng điện dư.</translation>
    </message>
    <message>
        <source>Charging from spot market</source>
        <translation>Đang sạc từ thị trường giao ngay</translation>
    </message>
    <message>
        <source>The car is currently charging from cheap spot market energy.</source>
        <translation>Xe đang được sạc bằng điện giá rẻ từ thị trường giao ngay.</translation>
    </message>
    <message>
        <source>Forced charging</source>
        <translation>Sạc cưỡng bức</translation>
    </message>
    <message>
        <source>Charging as fast as possible in order to meet the charging target in time.</source>
        <translation>Đang sạc nhanh nhất có thể để đạt mục tiêu sạc kịp thời.</translation>
    </message>
    <message>
        <source>Surplus available</source>
        <translation>Có điện dư</translation>
    </message>
    <message>
        <source>Charging is recommended.</source>
        <translation>Nên sạc ngay.</translation>
    </message>
    <message>
        <source>Cheap energy price</source>
        <translation>Giá điện rẻ</translation>
    </message>
</context>
<context>
    <name>ChargerPanelInfosProxy</name>
    <message>
        <source>Overload protection is active (%1%)</source>
        <translation>Bảo vệ quá tải đang hoạt động (%1%)</translation>
    </message>
    <message>
        <source>Throttle level is %1%. 100% means charging is reduced to minimum or switched off.</source>
        <translation>Mức giảm công suất là %1%. 100% nghĩa là sạc bị giảm xuống mức tối thiểu hoặc bị tắt.</translation>
    </message>
    <message>
        <source>Vehicle charging will continue when enough surplus energy is available.</source>
        <translation>Xe sẽ tiếp tục sạc khi có đủ điện dư.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for a cheaper spot market time window.</source>
        <translation>Xe được lên lịch sạc trong khung giờ rẻ hơn của thị trường giao ngay.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled to meet the configured target time.</source>
        <translation>Xe được lên lịch sạc để đạt giờ mục tiêu đã cài đặt.</translation>
    </message>
    <message>
        <source>Charging from surplus (%1%)</source>
        <translation>Đang sạc bằng điện dư (%1%)</translation>
    </message>
    <message>
        <source>%1% of the current charging power is covered by surplus energy.</source>
        <translation>%1% công suất sạc hiện tại đến từ điện dư.</translation>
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
        <translation>Đang sạc ở %1, bị giới hạn bởi bảo vệ quá tải</translation>
    </message>
    <message>
        <source>Charging, held back by overload protection</source>
        <translation>Đang sạc, bị giới hạn bởi bảo vệ quá tải</translation>
    </message>
    <message>
        <source>Charging from surplus (%1)</source>
        <translation>Đang sạc bằng điện dư (%1)</translation>
    </message>
    <message>
        <source>Charging from surplus at %1</source>
        <translation>Đang sạc bằng điện dư ở %1</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Đang sạc bằng điện dư</translation>
    </message>
    <message>
        <source>Charging on cheap energy at %1</source>
        <translation>Đang sạc bằng điện giá rẻ ở %1</translation>
    </message>
    <message>
        <source>Charging on cheap energy</source>
        <translation>Đang sạc bằng điện giá rẻ</translation>
    </message>
    <message>
        <source>Charging to be ready in time, at %1</source>
        <translation>Đang sạc để kịp giờ, ở %1</translation>
    </message>
    <message>
        <source>Charging to be ready in time</source>
        <translation>Đang sạc để kịp giờ</translation>
    </message>
    <message>
        <source>Charging at %1</source>
        <translation>Đang sạc ở %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Đang sạc</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>Đang chờ điện dư</translation>
    </message>
    <message>
        <source>Waiting while the home storage charges first</source>
        <translation>Đang chờ pin lưu trữ sạc trước</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>Đang chờ giá điện rẻ</translation>
    </message>
    <message>
        <source>Waiting for the planned start</source>
        <translation>Đang chờ giờ bắt đầu theo kế hoạch</translation>
    </message>
    <message>
        <source>Charger unavailable</source>
        <translation>Bộ sạc không khả dụng</translation>
    </message>
    <message>
        <source>Waiting for the car to answer</source>
        <translation>Đang chờ xe phản hồi</translation>
    </message>
    <message>
        <source>Waiting for the phase power limit</source>
        <translation>Đang chờ giới hạn công suất pha</translation>
    </message>
    <message>
        <source>Giving energy to the home</source>
        <translation>Đang cấp điện cho ngôi nhà</translation>
    </message>
    <message>
        <source>Waiting for the car</source>
        <translation>Đang chờ xe</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Đã đạt mục tiêu sạc</translation>
    </message>
    <message>
        <source>Charging switched off</source>
        <translation>Đã tắt sạc</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Chế độ sạc bị khóa trong %1</translation>
    </message>
    <message>
        <source>Car plugged in, not charging</source>
        <translation>Đã cắm xe, không sạc</translation>
    </message>
    <message>
        <source>Car plugged in, waiting for a good time to charge</source>
        <translation>Đã cắm xe, đang chờ thời điểm sạc phù hợp</translation>
    </message>
    <message>
        <source>Car plugged in</source>
        <translation>Đã cắm xe</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Chưa gán xe</translation>
    </message>
    <message>
        <source>A car is plugged in</source>
        <translation>Có xe đang cắm</translation>
    </message>
    <message>
        <source>A car is plugged in, %1</source>
        <translation>Có xe đang cắm, %1</translation>
    </message>
    <message>
        <source>%1, plugged in</source>
        <translation>%1, đã cắm</translation>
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
        <translation>%1 trong phiên này</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 giờ %2 phút</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 phút</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 trong %2</translation>
    </message>
</context>
<context>
    <name>ChargersPage</name>
    <message>
        <source>This server does not manage EV charging.</source>
        <translation>Máy chủ này không quản lý sạc xe điện.</translation>
    </message>
    <message>
        <source>Loading chargers…</source>
        <translation>Đang tải bộ sạc…</translation>
    </message>
    <message>
        <source>This server has no EV chargers.</source>
        <translation>Máy chủ này không có bộ sạc xe điện.</translation>
    </message>
</context>
<context>
    <name>ChargingReportsPage</name>
    <message>
        <source>Charging reports</source>
        <translation>Báo cáo sạc</translation>
    </message>
    <message>
        <source>“%1” was not sent: the server is not reachable or not ready.</source>
        <translation>Chưa gửi được “%1”: máy chủ không truy cập được hoặc chưa sẵn sàng.</translation>
    </message>
    <message>
        <source>Charging-session reports are not available on this server.</source>
        <translation>Máy chủ này không có báo cáo phiên sạc.</translation>
    </message>
    <message>
        <source>Waiting for the connection to the server…</source>
        <translation>Đang chờ kết nối tới máy chủ…</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Người gửi</translation>
    </message>
    <message>
        <source>Sender&apos;s name</source>
        <translation>Tên người gửi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Save the sender&apos;s name</source>
        <translation>Lưu tên người gửi</translation>
    </message>
    <message>
        <source>Sender&apos;s e-mail address</source>
        <translation>Địa chỉ email người gửi</translation>
    </message>
    <message>
        <source>Save the sender&apos;s address</source>
        <translation>Lưu địa chỉ người gửi</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Người nhận</translation>
    </message>
    <message>
        <source>No recipients yet.</source>
        <translation>Chưa có người nhận.</translation>
    </message>
    <message>
        <source>Remove the recipient?</source>
        <translation>Xóa người nhận?</translation>
    </message>
    <message>
        <source>%1 will no longer receive the charging reports.</source>
        <translation>%1 sẽ không nhận báo cáo sạc nữa.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Add a recipient&apos;s e-mail address</source>
        <translation>Thêm địa chỉ email người nhận</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Your account lacks the permission to see the report profiles.</source>
        <translation>Tài khoản của bạn không có quyền xem hồ sơ báo cáo.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Hồ sơ mới</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Bật %1</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Tắt %1</translation>
    </message>
    <message>
        <source>Last sent: %1</source>
        <translation>Gửi lần cuối: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Lần tới: %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Gửi ngay</translation>
    </message>
    <message>
        <source>Send the report now?</source>
        <translation>Gửi báo cáo ngay?</translation>
    </message>
    <message>
        <source>The report of “%1” goes out to its recipients now.</source>
        <translation>Báo cáo của “%1” sẽ được gửi tới người nhận ngay bây giờ.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Gửi %1</translation>
    </message>
    <message>
        <source>Remove the report profile?</source>
        <translation>Xóa hồ sơ báo cáo?</translation>
    </message>
    <message>
        <source>“%1” is removed from the server; its reports no longer go out.</source>
        <translation>“%1” sẽ bị xóa khỏi máy chủ; báo cáo của hồ sơ này sẽ không được gửi nữa.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>Report now</source>
        <translation>Báo cáo ngay</translation>
    </message>
    <message>
        <source>Choose cars, or none for all of them.</source>
        <translation>Chọn xe, hoặc không chọn để áp dụng cho tất cả.</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>Gửi báo cáo</translation>
    </message>
    <message>
        <source>Send a report</source>
        <translation>Gửi một báo cáo</translation>
    </message>
    <message numerus="yes">
        <source>%n report profile(s)</source>
        <translation>
            <numerusform>%n hồ sơ báo cáo</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · at %2</source>
        <translation>%1 · lúc %2</translation>
    </message>
    <message>
        <source>Loading the report settings…</source>
        <translation>Đang tải cài đặt báo cáo…</translation>
    </message>
    <message>
        <source>Loading the report profiles…</source>
        <translation>Đang tải hồ sơ báo cáo…</translation>
    </message>
</context>
<context>
    <name>ChargingSessions</name>
    <message>
        <source>The report profiles could not be loaded.</source>
        <translation>Không thể tải các hồ sơ báo cáo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>Câu trả lời của máy chủ không liệt kê gì.</translation>
    </message>
    <message>
        <source>The report settings could not be loaded.</source>
        <translation>Không thể tải cài đặt báo cáo.</translation>
    </message>
</context>
<context>
    <name>ChargingTexts</name>
    <message>
        <source>Normal: charge at once</source>
        <translation>Thường: sạc ngay</translation>
    </message>
    <message>
        <source>Eco: charge with surplus power</source>
        <translation>Tiết kiệm: sạc bằng điện dư</translation>
    </message>
    <message>
        <source>Eco with a target time</source>
        <translation>Tiết kiệm, có giờ mục tiêu</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hằng tuần</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Hằng tháng</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Hằng quý</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Hằng ngày</translation>
    </message>
    <message>
        <source>Unknown period</source>
        <translation>Chu kỳ không rõ</translation>
    </message>
    <message>
        <source>an e-mail address is not valid.</source>
        <translation>một địa chỉ email không hợp lệ.</translation>
    </message>
    <message>
        <source>a chosen car is unknown.</source>
        <translation>một xe được chọn không xác định.</translation>
    </message>
    <message>
        <source>the sender or the recipients are missing.</source>
        <translation>thiếu người gửi hoặc người nhận.</translation>
    </message>
    <message>
        <source>the e-mail could not be sent.</source>
        <translation>không gửi được email.</translation>
    </message>
    <message>
        <source>the report profile is not valid.</source>
        <translation>hồ sơ báo cáo không hợp lệ.</translation>
    </message>
    <message>
        <source>the report profile does not exist.</source>
        <translation>hồ sơ báo cáo không tồn tại.</translation>
    </message>
    <message>
        <source>a chosen car or charger is unknown.</source>
        <translation>một xe hoặc bộ sạc được chọn không xác định.</translation>
    </message>
    <message>
        <source>your account lacks the permission.</source>
        <translation>tài khoản của bạn không có quyền.</translation>
    </message>
    <message>
        <source>an internal error.</source>
        <translation>lỗi nội bộ.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>không bao giờ</translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>%n ngày một lần</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChartNoData</name>
    <message>
        <source>No data for this period</source>
        <translation>Không có dữ liệu cho khoảng thời gian này</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Đang tải…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Máy chủ này không cung cấp nhật ký của mình.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ConnectingPage</name>
    <message>
        <source>Connecting</source>
        <translation>Đang kết nối</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>Không kết nối được máy chủ</translation>
    </message>
    <message>
        <source>Trying again…</source>
        <translation>Đang thử lại…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Thử ngay</translation>
    </message>
    <message>
        <source>Edit address</source>
        <translation>Sửa địa chỉ</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Quay lại danh sách máy chủ</translation>
    </message>
    <message>
        <source>Can&apos;t read the server&apos;s answer</source>
        <translation>Không đọc được phản hồi của máy chủ</translation>
    </message>
    <message>
        <source>Too many rules on the server</source>
        <translation>Máy chủ có quá nhiều quy tắc</translation>
    </message>
    <message>
        <source>A list on the server is too long</source>
        <translation>Một danh sách trên máy chủ quá dài</translation>
    </message>
</context>
<context>
    <name>ConnectionTexts</name>
    <message>
        <source>Something answers at this address, but not as a home server. Is the address or the port that of another service?</source>
        <translation>Có thứ gì đó phản hồi ở địa chỉ này nhưng không phải máy chủ nhà. Địa chỉ hoặc cổng có phải của một dịch vụ khác không?</translation>
    </message>
    <message>
        <source>The proxy %1 that this system&apos;s settings name for the connection could not be used. Trying again…</source>
        <translation>Không dùng được proxy %1 mà cài đặt hệ thống chỉ định cho kết nối. Đang thử lại…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message>
        <source>This device has no network through which the server can be reached.</source>
        <translation>Thiết bị này không có mạng để kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>The network connection failed.</source>
        <translation>Kết nối mạng không thành công.</translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation>Không tìm thấy địa chỉ máy chủ.</translation>
    </message>
    <message>
        <source>The server refused the connection. Is the server running, and is the port right?</source>
        <translation>Máy chủ từ chối kết nối. Máy chủ có đang chạy và cổng có đúng không?</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Máy chủ đã đóng kết nối.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Máy chủ không phản hồi kịp thời.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be set up.</source>
        <translation>Không thiết lập được kết nối mã hóa.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Chứng chỉ của máy chủ không được tin cậy.</translation>
    </message>
    <message>
        <source>Connected. Waiting for the server…</source>
        <translation>Đã kết nối. Đang chờ máy chủ…</translation>
    </message>
    <message>
        <source>The connection failed for an unknown reason.</source>
        <translation>Kết nối không thành công vì lý do không xác định.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>Mất kết nối tới máy chủ. Đang kết nối lại…</translation>
    </message>
    <message>
        <source>This device has no network at the moment. Trying again…</source>
        <translation>Thiết bị này hiện không có mạng. Đang thử lại…</translation>
    </message>
    <message>
        <source>The server is not answering at the moment. Trying again…</source>
        <translation>Máy chủ hiện không phản hồi. Đang thử lại…</translation>
    </message>
    <message numerus="yes">
        <source>Next try in %n second(s)</source>
        <translation>
            <numerusform>Lần thử tiếp theo sau %n giây</numerusform>
        </translation>
    </message>
    <message>
        <source>The server does not speak TLS on this port.</source>
        <translation>Máy chủ không dùng TLS trên cổng này.</translation>
    </message>
    <message>
        <source>The connection through the proxy %1 that this system&apos;s settings name failed: %2. Trying again…</source>
        <translation>Kết nối qua proxy %1 mà cài đặt hệ thống chỉ định đã thất bại: %2. Đang thử lại…</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown.</source>
        <translation>Không đọc được phản hồi của máy chủ nên không thể hiển thị các thiết bị của máy chủ.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. Trying again…</source>
        <translation>Không đọc được phản hồi của máy chủ nên không thể hiển thị các thiết bị của máy chủ. Đang thử lại…</translation>
    </message>
    <message>
        <source>Last attempt: %1</source>
        <translation>Lần thử trước: %1</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown.</source>
        <translation>Máy chủ liệt kê nhiều quy tắc hơn mức chương trình này có thể chứa nên không thể hiển thị các quy tắc của máy chủ.</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown. Trying again…</source>
        <translation>Máy chủ liệt kê nhiều quy tắc hơn mức chương trình này có thể chứa nên không thể hiển thị các quy tắc của máy chủ. Đang thử lại…</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown.</source>
        <translation>Một trong các danh sách của máy chủ có nhiều mục hơn mức chương trình này có thể chứa, nên không thể hiển thị.</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown. Trying again…</source>
        <translation>Một trong các danh sách của máy chủ có nhiều mục hơn mức chương trình này có thể chứa, nên không thể hiển thị. Đang thử lại…</translation>
    </message>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request. Is the address, with its port and path, that of the server?</source>
        <translation>Địa chỉ của máy chủ đã trả lời yêu cầu WebSocket bằng %1. Địa chỉ, cùng cổng và đường dẫn, có đúng là của máy chủ không?</translation>
    </message>
</context>
<context>
    <name>DashboardGrid</name>
    <message>
        <source>Remove tile</source>
        <translation>Gỡ ô</translation>
    </message>
    <message>
        <source>The tile goes from this dashboard; what it shows stays on the server.</source>
        <translation>Ô sẽ bị gỡ khỏi bảng điều khiển này; nội dung ô hiển thị vẫn được giữ trên máy chủ.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ</translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Loading the dashboard…</source>
        <translation>Đang tải bảng điều khiển…</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server gave no reason.</source>
        <translation>Không thể tải bảng điều khiển nên các thay đổi được giữ trên thiết bị này. Máy chủ không nêu lý do.</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server said: %1</source>
        <translation>Không thể tải bảng điều khiển nên các thay đổi được giữ trên thiết bị này. Máy chủ cho biết: %1</translation>
    </message>
    <message>
        <source>The connection was lost before the dashboard was loaded, so changes stay on this device.</source>
        <translation>Mất kết nối trước khi bảng điều khiển được tải nên các thay đổi được giữ trên thiết bị này.</translation>
    </message>
    <message>
        <source>The server&apos;s answer with the dashboard could not be read, so changes stay on this device.</source>
        <translation>Không thể đọc câu trả lời của máy chủ chứa bảng điều khiển nên các thay đổi được giữ trên thiết bị này.</translation>
    </message>
    <message>
        <source>No tiles yet.</source>
        <translation>Chưa có ô nào.</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It stays there unchanged, and changes made here stay on this device.</source>
        <translation>Không thể đọc bảng điều khiển được lưu trên máy chủ. Bảng đó vẫn được giữ nguyên trên máy chủ, và các thay đổi tại đây chỉ được giữ trên thiết bị này.</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while changes made here were not stored yet. Choose which one to keep.</source>
        <translation>Một bảng điều khiển khác đã được lưu trên máy chủ trong khi các thay đổi tại đây chưa được lưu. Hãy chọn bảng nào để giữ.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server gave no reason.</source>
        <translation>Máy chủ từ chối lưu bảng điều khiển nên các thay đổi được giữ trên thiết bị này. Máy chủ không nêu lý do.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server said: %1</source>
        <translation>Máy chủ từ chối lưu bảng điều khiển nên các thay đổi được giữ trên thiết bị này. Máy chủ cho biết: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown. The stored dashboard stays there unchanged, and changes made here stay on this device.</source>
        <translation>
            <numerusform>Không thể hiển thị %n ô của bảng điều khiển lưu trên máy chủ. Bảng điều khiển đã lưu vẫn giữ nguyên ở đó, và các thay đổi thực hiện ở đây chỉ nằm trên thiết bị này.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder holds %1 tiles, the most a folder can hold. Remove a tile from it to add another.</source>
        <translation>Thư mục này chứa %1 ô, nhiều nhất một thư mục có thể chứa. Hãy xoá một ô khỏi thư mục để thêm ô khác.</translation>
    </message>
    <message>
        <source>The dashboard shows %1 tiles, the most it can show at once. Remove a tile to add another, or add it in a folder.</source>
        <translation>Bảng điều khiển đang hiển thị %1 ô, nhiều nhất có thể hiển thị cùng lúc. Hãy xoá một ô để thêm ô khác, hoặc thêm nó vào một thư mục.</translation>
    </message>
    <message>
        <source>The dashboard holds %1 tiles with those in its folders, the most it can hold. Remove a tile to add another.</source>
        <translation>Bảng điều khiển chứa %1 ô kể cả các ô trong thư mục, nhiều nhất có thể chứa. Hãy xoá một ô để thêm ô khác.</translation>
    </message>
    <message>
        <source>Folders hold tiles at most %1 deep, and this folder lies deeper. Add the tile in a folder further out.</source>
        <translation>Thư mục chỉ chứa ô ở độ sâu tối đa %1 cấp, và thư mục này nằm sâu hơn. Hãy thêm ô vào một thư mục ở ngoài hơn.</translation>
    </message>
    <message>
        <source>Folders nest at most %1 deep, so no folder can be added in this one. Add the folder further out.</source>
        <translation>Thư mục chỉ lồng nhau tối đa %1 cấp, nên không thể thêm thư mục vào thư mục này. Hãy thêm thư mục ở ngoài hơn.</translation>
    </message>
    <message>
        <source>This tile cannot be kept in the dashboard: the server gave what it shows no id.</source>
        <translation>Không thể giữ ô này trong bảng điều khiển: máy chủ không cấp mã định danh cho nội dung ô hiển thị.</translation>
    </message>
    <message>
        <source>With this tile the dashboard would take more than %1 MiB, the most it can hold. Remove a tile, or give this one a shorter name or address.</source>
        <translation>Với ô này, bảng điều khiển sẽ chiếm hơn %1 MiB, mức tối đa nó chứa được. Hãy xóa một ô, hoặc đặt cho ô này tên hay địa chỉ ngắn hơn.</translation>
    </message>
    <message>
        <source>Nothing was replaced. %1</source>
        <extracomment>%1 says why the stored dashboard could not be loaded.</extracomment>
        <translation>Không có gì bị thay thế. %1</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Drag tiles to move them; add or remove tiles.</source>
        <translation>Kéo các ô để di chuyển; thêm hoặc gỡ ô.</translation>
    </message>
    <message>
        <source>Add tile</source>
        <translation>Thêm ô</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Replace stored dashboard</source>
        <translation>Thay bảng điều khiển đã lưu</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It is replaced with the one shown here, and every client of this server then shows this one.</source>
        <translation>Không thể đọc bảng điều khiển được lưu trên máy chủ. Bảng đó sẽ được thay bằng bảng đang hiển thị tại đây, và sau đó mọi máy khách của máy chủ này đều hiển thị bảng này.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay</translation>
    </message>
    <message>
        <source>Choose dashboard</source>
        <translation>Chọn bảng điều khiển</translation>
    </message>
    <message>
        <source>Keep which dashboard?</source>
        <translation>Giữ bảng điều khiển nào?</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while the changes made here were not stored yet. Keep this device&apos;s dashboard and store it over the server&apos;s, or take the server&apos;s and drop the changes made here.</source>
        <translation>Một bảng điều khiển khác đã được lưu trên máy chủ trong khi các thay đổi tại đây chưa được lưu. Giữ bảng điều khiển của thiết bị này và lưu đè lên bảng của máy chủ, hoặc lấy bảng của máy chủ và bỏ các thay đổi tại đây.</translation>
    </message>
    <message>
        <source>Keep this device&apos;s</source>
        <translation>Giữ của thiết bị này</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Lấy của máy chủ</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.</source>
        <translation>
            <numerusform>Không thể hiển thị ở đây %n ô của bảng điều khiển lưu trên máy chủ. Thay nó bằng bảng hiển thị ở đây sẽ xoá các ô đó khỏi máy chủ, và mọi máy khách của máy chủ này sẽ hiển thị bảng này.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Hỏi lại</translation>
    </message>
    <message>
        <source>Reading the dashboard stored on the server, to say what replacing it takes from there…</source>
        <translation>Đang đọc bảng điều khiển lưu trên máy chủ, để cho biết việc thay thế sẽ xóa gì ở đó…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Tháng trước</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Tháng sau</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>%1 — still to come</source>
        <translation>%1 — sắp tới</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — đã qua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeveloperToolsPage</name>
    <message>
        <source>Developer tools</source>
        <translation>Công cụ nhà phát triển</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Địa chỉ máy chủ</translation>
    </message>
    <message>
        <source>The server reports no address on its local network.</source>
        <translation>Máy chủ không báo địa chỉ nào trong mạng nội bộ.</translation>
    </message>
    <message>
        <source>Debug interface</source>
        <translation>Giao diện gỡ lỗi</translation>
    </message>
    <message>
        <source>The debug server is on.</source>
        <translation>Máy chủ gỡ lỗi đang bật.</translation>
    </message>
    <message>
        <source>The debug server is off. Switch it on in the server configuration to reach the debug interface.</source>
        <translation>Máy chủ gỡ lỗi đang tắt. Hãy bật trong cấu hình máy chủ để truy cập giao diện gỡ lỗi.</translation>
    </message>
    <message>
        <source>The server&apos;s address is not known yet.</source>
        <translation>Chưa biết địa chỉ máy chủ.</translation>
    </message>
    <message>
        <source>The server has no web server to offer it on. Add one in the server configuration.</source>
        <translation>Máy chủ không có máy chủ web để cung cấp giao diện này. Hãy thêm một máy chủ web trong cấu hình máy chủ.</translation>
    </message>
    <message>
        <source>Open in a browser on the server&apos;s network:</source>
        <translation>Mở trong trình duyệt trên mạng của máy chủ:</translation>
    </message>
    <message>
        <source>Open the debug interface</source>
        <translation>Mở giao diện gỡ lỗi</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>Cấu hình máy chủ</translation>
    </message>
    <message>
        <source>Loading the server&apos;s addresses…</source>
        <translation>Đang tải các địa chỉ của máy chủ…</translation>
    </message>
</context>
<context>
    <name>EnergyConsumersPage</name>
    <message>
        <source>Every consumer is hidden from the energy view.</source>
        <translation>Mọi thiết bị tiêu thụ đều bị ẩn khỏi màn hình năng lượng.</translation>
    </message>
    <message>
        <source>No consumers measure their power.</source>
        <translation>Không có thiết bị tiêu thụ nào đo công suất.</translation>
    </message>
    <message>
        <source>Consumers in the energy view</source>
        <translation>Thiết bị tiêu thụ trong màn hình năng lượng</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <translation>Máy chủ không chấp nhận thay đổi.</translation>
    </message>
    <message>
        <source>Show in the energy view</source>
        <translation>Hiện trong màn hình năng lượng</translation>
    </message>
    <message>
        <source>Hide from the energy view</source>
        <translation>Ẩn khỏi màn hình năng lượng</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>Hiện tại %1</translation>
    </message>
    <message>
        <source>Loading the consumers&apos; power…</source>
        <translation>Đang tải công suất của các thiết bị tiêu thụ…</translation>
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
        <translation>Đang sản xuất %1</translation>
    </message>
    <message>
        <source>Not producing</source>
        <translation>Không sản xuất</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Đang nhập %1</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Đang xuất %1</translation>
    </message>
    <message>
        <source>No exchange</source>
        <translation>Không trao đổi</translation>
    </message>
    <message>
        <source>Charging %1</source>
        <translation>Đang sạc %1</translation>
    </message>
    <message>
        <source>Discharging %1</source>
        <translation>Đang xả %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Không hoạt động</translation>
    </message>
    <message>
        <source>Using %1</source>
        <translation>Đang dùng %1</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Điện mặt trời</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới điện</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Nhà</translation>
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
        <translation>Nhà</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Điện mặt trời</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới điện</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Touch the chart to see a sample.</source>
        <translation>Chạm vào biểu đồ để xem một điểm dữ liệu.</translation>
    </message>
    <message>
        <source>Select a point on the chart to see its values.</source>
        <translation>Chọn một điểm trên biểu đồ để xem giá trị.</translation>
    </message>
    <message>
        <source>Energy per period</source>
        <translation>Năng lượng theo kỳ</translation>
    </message>
    <message>
        <source>Consumed</source>
        <translation>Đã tiêu thụ</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Đã sản xuất</translation>
    </message>
    <message>
        <source>From grid</source>
        <translation>Từ lưới điện</translation>
    </message>
    <message>
        <source>To grid</source>
        <translation>Lên lưới điện</translation>
    </message>
    <message>
        <source>Loading the energy history…</source>
        <translation>Đang tải lịch sử năng lượng…</translation>
    </message>
</context>
<context>
    <name>EnergyManager</name>
    <message>
        <source>The root meter could not be loaded.</source>
        <translation>Không thể tải công tơ chính.</translation>
    </message>
    <message>
        <source>The power balance could not be loaded.</source>
        <translation>Không thể tải cân bằng công suất.</translation>
    </message>
</context>
<context>
    <name>EnergyNowPage</name>
    <message>
        <source>Power now</source>
        <translation>Công suất hiện tại</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Điện mặt trời</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Lưới điện</translation>
    </message>
    <message>
        <source>No power flows</source>
        <translation>Không có dòng công suất</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Nhà</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Tổng cộng</translation>
    </message>
    <message>
        <source>Consumed in total</source>
        <translation>Tổng đã tiêu thụ</translation>
    </message>
    <message>
        <source>Produced in total</source>
        <translation>Tổng đã sản xuất</translation>
    </message>
    <message>
        <source>Taken from the grid</source>
        <translation>Đã lấy từ lưới điện</translation>
    </message>
    <message>
        <source>Returned to the grid</source>
        <translation>Đã trả lên lưới điện</translation>
    </message>
    <message>
        <source>Root meter</source>
        <translation>Đồng hồ tổng</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Chưa chọn</translation>
    </message>
    <message>
        <source>Choose another meter</source>
        <translation>Chọn đồng hồ khác</translation>
    </message>
    <message>
        <source>Make %1 the root meter</source>
        <translation>Đặt %1 làm đồng hồ tổng</translation>
    </message>
    <message>
        <source>Loading the power balance…</source>
        <translation>Đang tải cân bằng công suất…</translation>
    </message>
    <message>
        <source>Loading the root meter…</source>
        <translation>Đang tải đồng hồ đo chính…</translation>
    </message>
</context>
<context>
    <name>EnergyPeriodBar</name>
    <message>
        <source>Day</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tuần</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Tháng</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Năm</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Khoảng thời gian đã chọn</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Trước đó</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sau đó</translation>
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
        <translation>đang nhập %1</translation>
    </message>
    <message>
        <source>exporting %1</source>
        <translation>đang xuất %1</translation>
    </message>
    <message>
        <source>no exchange</source>
        <translation>không trao đổi</translation>
    </message>
    <message>
        <source>charging %1</source>
        <translation>đang sạc %1</translation>
    </message>
    <message>
        <source>discharging %1</source>
        <translation>đang xả %1</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>không hoạt động</translation>
    </message>
    <message>
        <source>%1: home %2, solar %3, grid %4, battery %5</source>
        <translation>%1: nhà %2, điện mặt trời %3, lưới điện %4, pin %5</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>không có dữ liệu</translation>
    </message>
    <message>
        <source>not loaded</source>
        <translation>chưa tải được</translation>
    </message>
</context>
<context>
    <name>EnergyTexts</name>
    <message>
        <source>a value is missing.</source>
        <translation>thiếu một giá trị.</translation>
    </message>
    <message>
        <source>a value is not valid.</source>
        <translation>một giá trị không hợp lệ.</translation>
    </message>
    <message>
        <source>the whole history</source>
        <translation>toàn bộ lịch sử</translation>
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
            <numerusform>thêm %n khoảng</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy of %1 could not be loaded. %2</source>
        <translation>Không thể tải năng lượng của %1. %2</translation>
    </message>
</context>
<context>
    <name>EnergyView</name>
    <message>
        <source>Now</source>
        <translation>Hiện tại</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Consumers</source>
        <translation>Thiết bị tiêu thụ</translation>
    </message>
    <message>
        <source>This server keeps no energy history, so history is not available here. The live values stay in view.</source>
        <translation>Máy chủ này không lưu lịch sử năng lượng nên không xem được lịch sử tại đây. Các giá trị trực tiếp vẫn được hiển thị.</translation>
    </message>
</context>
<context>
    <name>EvDashManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>Không thể tải các tài khoản.</translation>
    </message>
    <message>
        <source>List the accounts</source>
        <translation>Liệt kê các tài khoản</translation>
    </message>
    <message>
        <source>Whether the dashboard is on could not be loaded.</source>
        <translation>Không thể tải trạng thái bật của bảng điều khiển.</translation>
    </message>
    <message>
        <source>Read whether the dashboard is on</source>
        <translation>Đọc trạng thái bật của bảng điều khiển</translation>
    </message>
</context>
<context>
    <name>EvDashSettingsPage</name>
    <message>
        <source>EV dashboard</source>
        <translation>Bảng điều khiển xe điện</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Bảng điều khiển</translation>
    </message>
    <message>
        <source>Offer the EV dashboard on the local network</source>
        <translation>Cung cấp bảng điều khiển xe điện trong mạng nội bộ</translation>
    </message>
    <message>
        <source>Switch the dashboard on</source>
        <translation>Bật bảng điều khiển</translation>
    </message>
    <message>
        <source>Switch the dashboard off</source>
        <translation>Tắt bảng điều khiển</translation>
    </message>
    <message>
        <source>Reached in a browser on the local network at the server&apos;s address %1.</source>
        <translation>Truy cập bằng trình duyệt trong mạng nội bộ tại địa chỉ máy chủ %1.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>No account may log in to the dashboard yet.</source>
        <translation>Chưa có tài khoản nào được phép đăng nhập vào bảng điều khiển.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Xóa tài khoản</translation>
    </message>
    <message>
        <source>Remove the account “%1”? It can no longer log in to the dashboard.</source>
        <translation>Xóa tài khoản “%1”? Tài khoản này sẽ không thể đăng nhập vào bảng điều khiển nữa.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Thêm tài khoản</translation>
    </message>
    <message>
        <source>New dashboard account</source>
        <translation>Tài khoản bảng điều khiển mới</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Thêm %1</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>EvDashTexts</name>
    <message>
        <source>There is an account of that name already.</source>
        <translation>Đã có tài khoản với tên này.</translation>
    </message>
    <message>
        <source>There is no such account on the server.</source>
        <translation>Không có tài khoản này trên máy chủ.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>Máy chủ không chấp nhận mật khẩu này. Hãy chọn mật khẩu dài hơn hoặc mạnh hơn.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>Máy chủ không thực hiện được “%1”. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>The server refused “%1”.</source>
        <translation>Máy chủ đã từ chối “%1”.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>Loading favourites…</source>
        <translation>Đang tải mục yêu thích…</translation>
    </message>
    <message>
        <source>No favourites yet. A thing&apos;s menu in the list of things (a long press or a right click) makes it one.</source>
        <translation>Chưa có mục yêu thích. Dùng menu của thiết bị trong danh sách thiết bị (nhấn giữ hoặc nhấp chuột phải) để thêm.</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dismiss</source>
        <translation>Bỏ qua</translation>
    </message>
</context>
<context>
    <name>FolderTile</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n ô</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphTile</name>
    <message>
        <source>State not found</source>
        <translation>Không tìm thấy trạng thái</translation>
    </message>
</context>
<context>
    <name>GroupPage</name>
    <message>
        <source>This group has no things any more.</source>
        <translation>Nhóm này không còn thiết bị nào.</translation>
    </message>
    <message>
        <source>Loading the group…</source>
        <translation>Đang tải nhóm…</translation>
    </message>
</context>
<context>
    <name>GroupsPage</name>
    <message>
        <source>No groups yet. Make one with the button below, or from a thing&apos;s menu in the list of things.</source>
        <translation>Chưa có nhóm nào. Tạo nhóm bằng nút bên dưới hoặc từ menu của thiết bị trong danh sách thiết bị.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nhóm mới</translation>
    </message>
    <message>
        <source>Loading groups…</source>
        <translation>Đang tải các nhóm…</translation>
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
        <translation>Chọn khoảng thời gian</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Đến</translation>
    </message>
    <message>
        <source>The period must end after it begins.</source>
        <translation>Thời điểm kết thúc phải sau thời điểm bắt đầu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>HostView</name>
    <message>
        <source>The address given on the command line, %1, is no server address.</source>
        <translation>Địa chỉ trong dòng lệnh, %1, không phải địa chỉ máy chủ.</translation>
    </message>
    <message>
        <source>The server at %1 is not the one saved here: it answered as %2. That address was removed from the saved server; the server may have moved or been replaced.</source>
        <translation>Máy chủ tại %1 không phải máy chủ đã lưu ở đây: nó phản hồi là %2. Địa chỉ đó đã bị xóa khỏi máy chủ đã lưu; máy chủ có thể đã chuyển địa chỉ hoặc bị thay thế.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, but this program needs at least version %2. Please update the server.</source>
        <translation>Máy chủ này dùng giao thức phiên bản %1, nhưng chương trình cần ít nhất phiên bản %2. Vui lòng cập nhật máy chủ.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, which is newer than this program supports (up to %2). Please update this program.</source>
        <translation>Máy chủ này dùng giao thức phiên bản %1, mới hơn phiên bản chương trình hỗ trợ (tối đa %2). Vui lòng cập nhật chương trình.</translation>
    </message>
</context>
<context>
    <name>IOLinkDialog</name>
    <message>
        <source>Link “%1”</source>
        <translation>Liên kết “%1”</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Follows</source>
        <translation>Theo</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Điều khiển</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Đảo ngược</translation>
    </message>
    <message>
        <source>No other thing has a matching state.</source>
        <translation>Không có thiết bị nào khác có trạng thái phù hợp.</translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>Select image</source>
        <translation>Chọn ảnh</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Tệp ảnh</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tất cả tệp</translation>
    </message>
</context>
<context>
    <name>InterfacePage</name>
    <message>
        <source>None of these things can do that.</source>
        <translation>Không thiết bị nào trong số này làm được việc đó.</translation>
    </message>
    <message>
        <source>Some on</source>
        <translation>Một số đang bật</translation>
    </message>
    <message>
        <source>None on</source>
        <translation>Không cái nào bật</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>There are no things of this kind any more.</source>
        <translation>Không còn thiết bị nào thuộc loại này.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop charging?</source>
        <translation>Dừng sạc?</translation>
    </message>
    <message numerus="yes">
        <source>%n charger(s) will stop charging now. Each charges again once switched on.</source>
        <translation>
            <numerusform>%n bộ sạc sẽ dừng sạc ngay bây giờ. Mỗi bộ sạc sẽ sạc lại khi được bật.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Dừng sạc</translation>
    </message>
    <message>
        <source>Switch all on</source>
        <translation>Bật tất cả</translation>
    </message>
    <message>
        <source>Switch all off</source>
        <translation>Tắt tất cả</translation>
    </message>
</context>
<context>
    <name>Interfaces</name>
    <message>
        <source>User</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Ngón tay</translation>
    </message>
    <message>
        <source>Access control systems</source>
        <translation>Hệ thống kiểm soát ra vào</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Được phép truy cập</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Bị từ chối truy cập</translation>
    </message>
    <message>
        <source>Connectable things</source>
        <translation>Thiết bị có thể kết nối</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Connected changed</source>
        <translation>Trạng thái kết nối đã thay đổi</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Cổng nối</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>User is logged in</source>
        <translation>Người dùng đã đăng nhập</translation>
    </message>
    <message>
        <source>User login changed</source>
        <translation>Đăng nhập người dùng đã thay đổi</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Simple closables</source>
        <translation>Thiết bị đóng mở đơn giản</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Closables</source>
        <translation>Thiết bị đóng mở</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Awnings</source>
        <translation>Mái hiên</translation>
    </message>
    <message>
        <source>Barcode scanners</source>
        <translation>Máy quét mã vạch</translation>
    </message>
    <message>
        <source>Code scanned</source>
        <translation>Đã quét mã</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Nội dung</translation>
    </message>
    <message>
        <source>Battery powered devices</source>
        <translation>Thiết bị dùng pin</translation>
    </message>
    <message>
        <source>Battery level is critical</source>
        <translation>Mức pin rất thấp</translation>
    </message>
    <message>
        <source>Battery level entered critical state</source>
        <translation>Mức pin xuống mức rất thấp</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Mức pin</translation>
    </message>
    <message>
        <source>Battery level changed</source>
        <translation>Mức pin đã thay đổi</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Đang sạc</translation>
    </message>
    <message>
        <source>Charging started or stopped</source>
        <translation>Bắt đầu hoặc dừng sạc</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Đang xả</translation>
    </message>
    <message>
        <source>Discharging started or stopped</source>
        <translation>Bắt đầu hoặc dừng xả</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>Đã cắm</translation>
    </message>
    <message>
        <source>Plugged in or out</source>
        <translation>Cắm vào hoặc rút ra</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Rèm</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Công tắc</translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation>Đã nhấn nút</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Cảm biến</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Robot hút bụi</translation>
    </message>
    <message>
        <source>Robot state</source>
        <translation>Trạng thái robot</translation>
    </message>
    <message>
        <source>Robot state changed</source>
        <translation>Trạng thái robot đã thay đổi</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Bắt đầu dọn</translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation>Dừng dọn</translation>
    </message>
    <message>
        <source>Pause cleaning</source>
        <translation>Tạm dừng dọn</translation>
    </message>
    <message>
        <source>Return to base</source>
        <translation>Về đế sạc</translation>
    </message>
    <message>
        <source>Closable sensors</source>
        <translation>Cảm biến đóng mở</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Đã đóng</translation>
    </message>
    <message>
        <source>Opened or closed</source>
        <translation>Mở hoặc đóng</translation>
    </message>
    <message>
        <source>CO sensor</source>
        <translation>Cảm biến CO</translation>
    </message>
    <message>
        <source>CO level</source>
        <translation>Mức CO</translation>
    </message>
    <message>
        <source>CO level changed</source>
        <translation>Mức CO đã thay đổi</translation>
    </message>
    <message>
        <source>CO2 sensor</source>
        <translation>Cảm biến CO2</translation>
    </message>
    <message>
        <source>CO2 level</source>
        <translation>Mức CO2</translation>
    </message>
    <message>
        <source>CO2 level changed</source>
        <translation>Mức CO2 đã thay đổi</translation>
    </message>
    <message>
        <source>Flammable gas sensor</source>
        <translation>Cảm biến khí dễ cháy</translation>
    </message>
    <message>
        <source>Flammable gas level</source>
        <translation>Mức khí dễ cháy</translation>
    </message>
    <message>
        <source>Flammable gas level changed</source>
        <translation>Mức khí dễ cháy đã thay đổi</translation>
    </message>
    <message>
        <source>Powered things</source>
        <translation>Thiết bị có nguồn</translation>
    </message>
    <message>
        <source>Thing is turned on</source>
        <translation>Thiết bị đang bật</translation>
    </message>
    <message>
        <source>A thing is turned on or off</source>
        <translation>Thiết bị được bật hoặc tắt</translation>
    </message>
    <message>
        <source>Turn things on or off</source>
        <translation>Bật hoặc tắt thiết bị</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Đèn</translation>
    </message>
    <message>
        <source>Light is turned on</source>
        <translation>Đèn đang bật</translation>
    </message>
    <message>
        <source>A light is turned on or off</source>
        <translation>Đèn được bật hoặc tắt</translation>
    </message>
    <message>
        <source>Turn lights on or off</source>
        <translation>Bật hoặc tắt đèn</translation>
    </message>
    <message>
        <source>Dimmable lights</source>
        <translation>Đèn điều chỉnh độ sáng</translation>
    </message>
    <message>
        <source>Light&apos;s brightness is</source>
        <translation>Độ sáng của đèn là</translation>
    </message>
    <message>
        <source>A light&apos;s brightness has changed</source>
        <translation>Độ sáng của đèn đã thay đổi</translation>
    </message>
    <message>
        <source>Set lights brightness</source>
        <translation>Đặt độ sáng đèn</translation>
    </message>
    <message>
        <source>Color temperature light</source>
        <translation>Đèn chỉnh nhiệt độ màu</translation>
    </message>
    <message>
        <source>Lights color temperature is</source>
        <translation>Nhiệt độ màu của đèn là</translation>
    </message>
    <message>
        <source>A lights color temperature has changed</source>
        <translation>Nhiệt độ màu của đèn đã thay đổi</translation>
    </message>
    <message>
        <source>Set lights color temperature</source>
        <translation>Đặt nhiệt độ màu đèn</translation>
    </message>
    <message>
        <source>Color lights</source>
        <translation>Đèn màu</translation>
    </message>
    <message>
        <source>Light&apos;s color is</source>
        <translation>Màu của đèn là</translation>
    </message>
    <message>
        <source>A light&apos;s color has changed</source>
        <translation>Màu của đèn đã thay đổi</translation>
    </message>
    <message>
        <source>Set lights color</source>
        <translation>Đặt màu đèn</translation>
    </message>
    <message>
        <source>Conductivity sensors</source>
        <translation>Cảm biến độ dẫn điện</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation>Độ dẫn điện</translation>
    </message>
    <message>
        <source>Conductivity changed</source>
        <translation>Độ dẫn điện đã thay đổi</translation>
    </message>
    <message>
        <source>Daylight sensors</source>
        <translation>Cảm biến ánh sáng ban ngày</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Ánh sáng ban ngày</translation>
    </message>
    <message>
        <source>Daylight changed</source>
        <translation>Ánh sáng ban ngày đã thay đổi</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Chuông cửa</translation>
    </message>
    <message>
        <source>Doorbell pressed</source>
        <translation>Chuông cửa được nhấn</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Bộ sạc xe điện</translation>
    </message>
    <message>
        <source>EV charger</source>
        <translation>Bộ sạc xe điện</translation>
    </message>
    <message>
        <source>Charging changed</source>
        <translation>Trạng thái sạc đã thay đổi</translation>
    </message>
    <message>
        <source>Enable charging</source>
        <translation>Bật sạc</translation>
    </message>
    <message>
        <source>Current power</source>
        <translation>Công suất hiện tại</translation>
    </message>
    <message>
        <source>Current power changed</source>
        <translation>Công suất hiện tại đã thay đổi</translation>
    </message>
    <message>
        <source>Electric cars</source>
        <translation>Xe điện</translation>
    </message>
    <message>
        <source>Closable things</source>
        <translation>Thiết bị đóng mở</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Đang di chuyển</translation>
    </message>
    <message>
        <source>Moving changed</source>
        <translation>Trạng thái di chuyển đã thay đổi</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Sưởi</translation>
    </message>
    <message>
        <source>Heating enabled</source>
        <translation>Đã bật sưởi</translation>
    </message>
    <message>
        <source>Heating enabled changed</source>
        <translation>Trạng thái bật sưởi đã thay đổi</translation>
    </message>
    <message>
        <source>Enable heating</source>
        <translation>Bật sưởi</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Phần trăm</translation>
    </message>
    <message>
        <source>Percentage changed</source>
        <translation>Phần trăm đã thay đổi</translation>
    </message>
    <message>
        <source>Set percentage</source>
        <translation>Đặt phần trăm</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Làm mát</translation>
    </message>
    <message>
        <source>Cooling enabled</source>
        <translation>Đã bật làm mát</translation>
    </message>
    <message>
        <source>Cooling enabled changed</source>
        <translation>Trạng thái bật làm mát đã thay đổi</translation>
    </message>
    <message>
        <source>Enable cooling</source>
        <translation>Bật làm mát</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message>
        <source>Media controllers</source>
        <translation>Bộ điều khiển đa phương tiện</translation>
    </message>
    <message>
        <source>Start playback</source>
        <translation>Bắt đầu phát</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Dừng phát</translation>
    </message>
    <message>
        <source>Pause playback</source>
        <translation>Tạm dừng phát</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Bài trước</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Bài tiếp theo</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Tua nhanh</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>Tua lại</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Phát ngẫu nhiên</translation>
    </message>
    <message>
        <source>Shuffle changed</source>
        <translation>Phát ngẫu nhiên đã thay đổi</translation>
    </message>
    <message>
        <source>Set shuffle</source>
        <translation>Đặt phát ngẫu nhiên</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Lặp lại</translation>
    </message>
    <message>
        <source>Repeat changed</source>
        <translation>Lặp lại đã thay đổi</translation>
    </message>
    <message>
        <source>Set repeat</source>
        <translation>Đặt lặp lại</translation>
    </message>
    <message>
        <source>Navigation pad</source>
        <translation>Bàn phím điều hướng</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Điều hướng</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hướng</translation>
    </message>
    <message>
        <source>Navigation pad with menu</source>
        <translation>Bàn phím điều hướng có menu</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Cửa chớp</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Đồng hồ điện thông minh</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Đồng hồ điện thông minh</translation>
    </message>
    <message>
        <source>Total energy consumed</source>
        <translation>Tổng điện năng tiêu thụ</translation>
    </message>
    <message>
        <source>Total consumed energy changed</source>
        <translation>Tổng điện năng tiêu thụ đã thay đổi</translation>
    </message>
    <message>
        <source>Total energy produced</source>
        <translation>Tổng điện năng sản xuất</translation>
    </message>
    <message>
        <source>Total produced energy changed</source>
        <translation>Tổng điện năng sản xuất đã thay đổi</translation>
    </message>
    <message>
        <source>User access control systems</source>
        <translation>Hệ thống kiểm soát ra vào theo người dùng</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Users changed</source>
        <translation>Người dùng đã thay đổi</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Thêm người dùng</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Xóa người dùng</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Đầu đọc vân tay</translation>
    </message>
    <message>
        <source>Garage doors</source>
        <translation>Cửa gara</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Vận hành</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>State changed</source>
        <translation>Trạng thái đã thay đổi</translation>
    </message>
    <message>
        <source>Intermediate position</source>
        <translation>Vị trí trung gian</translation>
    </message>
    <message>
        <source>Intermediate position changed</source>
        <translation>Vị trí trung gian đã thay đổi</translation>
    </message>
    <message>
        <source>Humidity sensors</source>
        <translation>Cảm biến độ ẩm</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Humidity changed</source>
        <translation>Độ ẩm đã thay đổi</translation>
    </message>
    <message>
        <source>Incoming events</source>
        <translation>Sự kiện đến</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Đã kích hoạt</translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Tưới cây</translation>
    </message>
    <message>
        <source>Light sensors</source>
        <translation>Cảm biến ánh sáng</translation>
    </message>
    <message>
        <source>Light intensity</source>
        <translation>Cường độ ánh sáng</translation>
    </message>
    <message>
        <source>Light intensity changed</source>
        <translation>Cường độ ánh sáng đã thay đổi</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Nút bấm</translation>
    </message>
    <message>
        <source>Long pressed</source>
        <translation>Nhấn giữ</translation>
    </message>
    <message>
        <source>Media sources</source>
        <translation>Nguồn đa phương tiện</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Title changed</source>
        <translation>Tiêu đề đã thay đổi</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Nghệ sĩ</translation>
    </message>
    <message>
        <source>Artist changed</source>
        <translation>Nghệ sĩ đã thay đổi</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Bộ sưu tập</translation>
    </message>
    <message>
        <source>Collection changed</source>
        <translation>Bộ sưu tập đã thay đổi</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Ảnh bìa</translation>
    </message>
    <message>
        <source>Artwork changed</source>
        <translation>Ảnh bìa đã thay đổi</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Trình phát đa phương tiện</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Trạng thái phát</translation>
    </message>
    <message>
        <source>Playback status changed</source>
        <translation>Trạng thái phát đã thay đổi</translation>
    </message>
    <message>
        <source>Set playback status</source>
        <translation>Đặt trạng thái phát</translation>
    </message>
    <message>
        <source>Moisture sensors</source>
        <translation>Cảm biến độ ẩm đất</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Độ ẩm đất</translation>
    </message>
    <message>
        <source>Moisture changed</source>
        <translation>Độ ẩm đất đã thay đổi</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Đã nhấn</translation>
    </message>
    <message>
        <source>Button name</source>
        <translation>Tên nút</translation>
    </message>
    <message>
        <source>Noise sensors</source>
        <translation>Cảm biến tiếng ồn</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Mức tiếng ồn</translation>
    </message>
    <message>
        <source>Noise level changed</source>
        <translation>Mức tiếng ồn đã thay đổi</translation>
    </message>
    <message>
        <source>Notification services</source>
        <translation>Dịch vụ thông báo</translation>
    </message>
    <message>
        <source>Message body</source>
        <translation>Nội dung tin nhắn</translation>
    </message>
    <message>
        <source>Send notification</source>
        <translation>Gửi thông báo</translation>
    </message>
    <message>
        <source>Outgoing events</source>
        <translation>Sự kiện đi</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Kích hoạt</translation>
    </message>
    <message>
        <source>Power sockets</source>
        <translation>Ổ cắm điện</translation>
    </message>
    <message>
        <source>Powered</source>
        <translation>Có điện</translation>
    </message>
    <message>
        <source>Turned on/off</source>
        <translation>Đã bật/tắt</translation>
    </message>
    <message>
        <source>Turn on/off</source>
        <translation>Bật/tắt</translation>
    </message>
    <message>
        <source>Power switches</source>
        <translation>Công tắc nguồn</translation>
    </message>
    <message>
        <source>Presence sensors</source>
        <translation>Cảm biến hiện diện</translation>
    </message>
    <message>
        <source>Is present</source>
        <translation>Có người</translation>
    </message>
    <message>
        <source>Presence changed</source>
        <translation>Trạng thái hiện diện đã thay đổi</translation>
    </message>
    <message>
        <source>Vibration sensors</source>
        <translation>Cảm biến rung</translation>
    </message>
    <message>
        <source>Vibration detected</source>
        <translation>Phát hiện rung</translation>
    </message>
    <message>
        <source>Pressure sensors</source>
        <translation>Cảm biến áp suất</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Áp suất</translation>
    </message>
    <message>
        <source>Pressure changed</source>
        <translation>Áp suất đã thay đổi</translation>
    </message>
    <message>
        <source>Smart locks</source>
        <translation>Khóa thông minh</translation>
    </message>
    <message>
        <source>Unlatch</source>
        <translation>Mở chốt</translation>
    </message>
    <message>
        <source>Temperature sensors</source>
        <translation>Cảm biến nhiệt độ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Temperature has changed</source>
        <translation>Nhiệt độ đã thay đổi</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Bộ điều nhiệt</translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation>Nhiệt độ mục tiêu</translation>
    </message>
    <message>
        <source>Target temperature changed</source>
        <translation>Nhiệt độ mục tiêu đã thay đổi</translation>
    </message>
    <message>
        <source>Set target temperature</source>
        <translation>Đặt nhiệt độ mục tiêu</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Thông gió</translation>
    </message>
    <message>
        <source>Air flow rate</source>
        <translation>Lưu lượng gió</translation>
    </message>
    <message>
        <source>Air flow rate changed</source>
        <translation>Lưu lượng gió đã thay đổi</translation>
    </message>
    <message>
        <source>Set air flow rate</source>
        <translation>Đặt lưu lượng gió</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Loa</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Tắt tiếng</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Đã tắt tiếng</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Âm lượng</translation>
    </message>
    <message>
        <source>Volume changed</source>
        <translation>Âm lượng đã thay đổi</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>Đặt âm lượng</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Tăng âm lượng</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Giảm âm lượng</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Thời tiết</translation>
    </message>
    <message>
        <source>Weather condition</source>
        <translation>Tình trạng thời tiết</translation>
    </message>
    <message>
        <source>Weather condition changed</source>
        <translation>Tình trạng thời tiết đã thay đổi</translation>
    </message>
    <message>
        <source>Weather description</source>
        <translation>Mô tả thời tiết</translation>
    </message>
    <message>
        <source>Weather description changed</source>
        <translation>Mô tả thời tiết đã thay đổi</translation>
    </message>
    <message>
        <source>Temperature changed</source>
        <translation>Nhiệt độ đã thay đổi</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Tốc độ gió</translation>
    </message>
    <message>
        <source>Wind speed changed</source>
        <translation>Tốc độ gió đã thay đổi</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Hướng gió</translation>
    </message>
    <message>
        <source>Wind direction changed</source>
        <translation>Hướng gió đã thay đổi</translation>
    </message>
    <message>
        <source>Wind speed sensors</source>
        <translation>Cảm biến tốc độ gió</translation>
    </message>
    <message>
        <source>Wireless devices</source>
        <translation>Thiết bị không dây</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Cường độ tín hiệu</translation>
    </message>
    <message>
        <source>Signal strength changed</source>
        <translation>Cường độ tín hiệu đã thay đổi</translation>
    </message>
    <message>
        <source>Water sensors</source>
        <translation>Cảm biến nước</translation>
    </message>
    <message>
        <source>Water detected</source>
        <translation>Phát hiện nước</translation>
    </message>
    <message>
        <source>Water detected changed</source>
        <translation>Trạng thái phát hiện nước đã thay đổi</translation>
    </message>
    <message>
        <source>Fire sensors</source>
        <translation>Cảm biến cháy</translation>
    </message>
    <message>
        <source>Fire detected</source>
        <translation>Phát hiện cháy</translation>
    </message>
    <message>
        <source>Fire detected changed</source>
        <translation>Trạng thái phát hiện cháy đã thay đổi</translation>
    </message>
</context>
<context>
    <name>IrrigationOneShot</name>
    <message>
        <source>Water once</source>
        <translation>Tưới một lần</translation>
    </message>
    <message>
        <source>Cancel the watering</source>
        <translation>Hủy lần tưới</translation>
    </message>
    <message>
        <source>The watering %1 is removed from the server and does not take place.</source>
        <translation>Lần tưới %1 sẽ bị xóa khỏi máy chủ và không diễn ra.</translation>
    </message>
    <message>
        <source>No watering is planned.</source>
        <translation>Chưa lên lịch tưới.</translation>
    </message>
    <message>
        <source>A watering whose time is not known here</source>
        <translation>Một lần tưới có thời gian không xác định ở đây</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Plan a watering…</source>
        <translation>Lên lịch tưới…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Phút</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, so it was removed again: it does not take place.</source>
        <translation>Không thể liệt kê lần tưới với thiết bị này nên đã xoá lại: lần tưới sẽ không diễn ra.</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, nor removed again: it still takes place. Remove the rule “%1” in the rules to stop it.</source>
        <translation>Không thể liệt kê lần tưới với thiết bị này và cũng không thể xoá lại: lần tưới vẫn diễn ra. Hãy xoá quy tắc “%1” trong phần quy tắc để dừng.</translation>
    </message>
    <message>
        <source>Loading the planned waterings…</source>
        <translation>Đang tải các lần tưới đã lên lịch…</translation>
    </message>
    <message>
        <source>Loading when this watering takes place…</source>
        <translation>Đang tải thời điểm của lần tưới này…</translation>
    </message>
    <message>
        <source>When this watering takes place could not be loaded.</source>
        <translation>Không thể tải thời điểm của lần tưới này.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Hỏi lại</translation>
    </message>
</context>
<context>
    <name>JsonRpcClient</name>
    <message>
        <source>Something answers at this address, but not as a home server. Check the address and the port.</source>
        <translation>Có thứ gì đó phản hồi ở địa chỉ này nhưng không phải máy chủ nhà. Hãy kiểm tra địa chỉ và cổng.</translation>
    </message>
    <message>
        <source>The server sent more data at once than this program accepts. The connection was closed; it is tried again later.</source>
        <translation>Máy chủ gửi nhiều dữ liệu cùng lúc hơn mức chương trình chấp nhận. Kết nối đã bị đóng; sẽ thử lại sau.</translation>
    </message>
    <message>
        <source>The server refused to start a session. It is tried again later.</source>
        <translation>Máy chủ từ chối bắt đầu phiên. Sẽ thử lại sau.</translation>
    </message>
    <message>
        <source>The server did not say which server it is, so it cannot be trusted. It is tried again later.</source>
        <translation>Máy chủ không cho biết đó là máy chủ nào nên không thể tin cậy. Sẽ thử lại sau.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed. Connect again only once you have checked and trusted the new certificate.</source>
        <translation>Chứng chỉ của máy chủ đã thay đổi. Chỉ kết nối lại khi đã kiểm tra và tin cậy chứng chỉ mới.</translation>
    </message>
    <message>
        <source>This encrypted connection shows a certificate never seen for this server before. Its sign-in is sent only once you have checked and trusted the certificate.</source>
        <translation>Kết nối mã hóa này có chứng chỉ chưa từng thấy cho máy chủ này. Thông tin đăng nhập chỉ được gửi khi chứng chỉ đã được kiểm tra và tin cậy.</translation>
    </message>
    <message>
        <source>The server did not answer in time. The connection was closed; it is tried again.</source>
        <translation>Máy chủ không phản hồi kịp thời. Kết nối đã bị đóng; sẽ thử lại.</translation>
    </message>
    <message>
        <source>This device cannot vouch for the server&apos;s certificate. %1 Nothing is connected unless you check and trust the certificate.</source>
        <translation>Thiết bị này không thể xác minh chứng chỉ của máy chủ. %1 Sẽ không kết nối nếu chứng chỉ chưa được kiểm tra và tin cậy.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Không đọc được phản hồi của máy chủ nên không thể hiển thị các thiết bị của máy chủ. Kết nối đã bị đóng; sẽ thử lại.</translation>
    </message>
    <message>
        <source>The server refused to list its things, so they cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Máy chủ đã từ chối liệt kê các thiết bị của nó, nên không thể hiển thị chúng. Kết nối đã bị đóng; đang thử lại.</translation>
    </message>
</context>
<context>
    <name>LinkSecurity</name>
    <message>
        <source>Encrypted. The server&apos;s certificate is the one remembered for it.</source>
        <translation>Đã mã hóa. Chứng chỉ của máy chủ khớp với chứng chỉ đã ghi nhớ.</translation>
    </message>
    <message>
        <source>Encrypted. The server&apos;s certificate was remembered at this first connection.</source>
        <translation>Đã mã hóa. Chứng chỉ của máy chủ đã được ghi nhớ ở lần kết nối đầu tiên này.</translation>
    </message>
    <message>
        <source>Not encrypted. Others on the network can read and change what is sent.</source>
        <translation>Không mã hóa. Người khác trong mạng có thể đọc và thay đổi dữ liệu được gửi.</translation>
    </message>
    <message>
        <source>Through a remote proxy: encrypted only as far as the proxy, which sees the whole session. The server&apos;s certificate is not checked.</source>
        <translation>Qua proxy từ xa: chỉ được mã hóa đến proxy, nơi thấy toàn bộ phiên. Chứng chỉ của máy chủ không được kiểm tra.</translation>
    </message>
    <message>
        <source>Through a remote proxy, not encrypted.</source>
        <translation>Qua proxy từ xa, không mã hóa.</translation>
    </message>
</context>
<context>
    <name>ListFetches</name>
    <message>
        <source>The server refused it without giving a reason.</source>
        <translation>Máy chủ đã từ chối mà không nêu lý do.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Không có kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>The server refused it: %1</source>
        <translation>Máy chủ đã từ chối: %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Máy chủ đã không trả lời kịp thời.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered.</source>
        <translation>Kết nối bị mất trước khi máy chủ trả lời.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Không thể đọc câu trả lời của máy chủ.</translation>
    </message>
</context>
<context>
    <name>ListPlaceholder</name>
    <message>
        <source>Loading…</source>
        <translation>Đang tải…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Hỏi lại</translation>
    </message>
    <message>
        <source>The server does not offer this.</source>
        <translation>Máy chủ không cung cấp chức năng này.</translation>
    </message>
</context>
<context>
    <name>ListenerDialog</name>
    <message>
        <source>Save listener</source>
        <translation>Lưu điểm kết nối</translation>
    </message>
    <message>
        <source>New listener</source>
        <translation>Điểm kết nối mới</translation>
    </message>
    <message>
        <source>Edit listener</source>
        <translation>Sửa điểm kết nối</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Yêu cầu đăng nhập</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Mã hóa (TLS)</translation>
    </message>
    <message>
        <source>Clients connected through this listener lose their connection when it is saved.</source>
        <translation>Các máy khách kết nối qua điểm kết nối này sẽ mất kết nối khi lưu.</translation>
    </message>
    <message>
        <source>Another listener of the server uses port %1 already.</source>
        <translation>Một điểm kết nối khác của máy chủ đã dùng cổng %1.</translation>
    </message>
</context>
<context>
    <name>ListenerSection</name>
    <message>
        <source>Delete %1:%2</source>
        <translation>Xóa %1:%2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Yêu cầu đăng nhập</translation>
    </message>
    <message>
        <source>No login</source>
        <translation>Không cần đăng nhập</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>có mã hóa</translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation>không mã hóa</translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation>Phục vụ %1</translation>
    </message>
    <message>
        <source>This app is connected through it.</source>
        <translation>Ứng dụng này đang kết nối qua điểm này.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete listener</source>
        <translation>Xóa điểm kết nối</translation>
    </message>
    <message>
        <source>Delete the listener on %1:%2? Clients connected through it lose their connection, and nothing can reach the server there any more.</source>
        <translation>Xóa điểm kết nối trên %1:%2? Các máy khách kết nối qua đó sẽ mất kết nối và không gì có thể truy cập máy chủ qua đó nữa.</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, encrypted, path “%2”</source>
        <translation>Sau proxy trên cổng %1, có mã hóa, đường dẫn “%2”</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, not encrypted, path “%2”</source>
        <translation>Sau proxy trên cổng %1, không mã hóa, đường dẫn “%2”</translation>
    </message>
</context>
<context>
    <name>ListenerTexts</name>
    <message>
        <source>the server does not have it (any more).</source>
        <translation>máy chủ không có (hoặc không còn) mục này.</translation>
    </message>
    <message>
        <source>the port cannot be used.</source>
        <translation>không dùng được cổng này.</translation>
    </message>
    <message>
        <source>the address is not valid.</source>
        <translation>địa chỉ không hợp lệ.</translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation>một trong các giá trị không hợp lệ.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>cài đặt không hợp lệ.</translation>
    </message>
    <message>
        <source>the server has no certificate for encryption.</source>
        <translation>máy chủ không có chứng chỉ để mã hóa.</translation>
    </message>
    <message>
        <source>the server gave a reason this app does not know.</source>
        <translation>máy chủ báo một lý do mà ứng dụng không biết.</translation>
    </message>
    <message>
        <source>This app reaches the server through the remote proxy, so the remote connection stays on. Connect to the server in its own network first, then switch it off.</source>
        <translation>Ứng dụng này kết nối tới máy chủ qua proxy từ xa nên kết nối từ xa vẫn được giữ bật. Hãy kết nối tới máy chủ trong mạng của nó trước, sau đó tắt đi.</translation>
    </message>
    <message>
        <source>This app is connected to the server through this listener, so it cannot be deleted or cut off from here. Connect through another listener first.</source>
        <translation>Ứng dụng này đang kết nối tới máy chủ qua điểm kết nối này nên không thể xóa hoặc ngắt nó từ đây. Hãy kết nối qua điểm kết nối khác trước.</translation>
    </message>
    <message>
        <source>Open to every network the server is on.</source>
        <translation>Mở cho mọi mạng mà máy chủ tham gia.</translation>
    </message>
    <message>
        <source>Open to the network of %1.</source>
        <translation>Mở cho mạng của %1.</translation>
    </message>
    <message>
        <source>Anyone there can use the server without a login.</source>
        <translation>Bất kỳ ai trong đó đều có thể dùng máy chủ mà không cần đăng nhập.</translation>
    </message>
    <message>
        <source>What passes is not encrypted.</source>
        <translation>Dữ liệu truyền qua không được mã hóa.</translation>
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
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Quy tắc</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Thất bại: %1</translation>
    </message>
    <message>
        <source>The server reported an error this app does not know.</source>
        <translation>Máy chủ báo một lỗi mà ứng dụng không biết.</translation>
    </message>
    <message>
        <source>Times in %1, this device&apos;s time zone.</source>
        <translation>Thời gian theo %1, múi giờ của thiết bị này.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Không có kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>The log could not be loaded.</source>
        <translation>Không thể tải nhật ký.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Sai tên người dùng hoặc mật khẩu.</translation>
    </message>
    <message>
        <source>%1 asks you to sign in.</source>
        <translation>%1 yêu cầu đăng nhập.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Dùng nút trên máy chủ</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Quay lại danh sách máy chủ</translation>
    </message>
</context>
<context>
    <name>MainViews</name>
    <message>
        <source>Things</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Bộ sạc</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Yêu thích</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Nhóm</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Bảng điều khiển</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Quy tắc</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Năng lượng</translation>
    </message>
</context>
<context>
    <name>MainViewsPage</name>
    <message>
        <source>Main views</source>
        <translation>Màn hình chính</translation>
    </message>
    <message>
        <source>The views shown as tabs of every server. At least one stays shown.</source>
        <translation>Các màn hình hiển thị dưới dạng thẻ cho mọi máy chủ. Luôn hiển thị ít nhất một màn hình.</translation>
    </message>
</context>
<context>
    <name>ManualConnectionDialog</name>
    <message>
        <source>Manual address for %1</source>
        <translation>Địa chỉ thủ công cho %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Độ dài tiền tố</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Cổng mặc định</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Máy chủ tên miền</translation>
    </message>
    <message>
        <source>%1 takes this address on %2 at once. If this app reaches the server through %2 and the address is wrong for its network, this app loses the server, and someone may have to be at the device to set it right.</source>
        <translation>%1 sẽ nhận địa chỉ này trên %2 ngay lập tức. Nếu ứng dụng truy cập máy chủ qua %2 và địa chỉ không đúng với mạng đó, ứng dụng sẽ mất kết nối tới máy chủ, và có thể cần người có mặt tại thiết bị để sửa lại.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Manual connection</source>
        <translation>Kết nối thủ công</translation>
    </message>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>Chưa gửi được “%1”: máy chủ chưa kết nối.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Bắt buộc</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Không bắt buộc</translation>
    </message>
</context>
<context>
    <name>ModbusRtuManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>Không thể tải các cổng nối tiếp của máy chủ.</translation>
    </message>
    <message>
        <source>The Modbus RTU masters could not be loaded.</source>
        <translation>Không thể tải các master Modbus RTU.</translation>
    </message>
</context>
<context>
    <name>ModbusRtuMasterDialog</name>
    <message>
        <source>Add the master on %1</source>
        <translation>Thêm bộ chủ trên %1</translation>
    </message>
    <message>
        <source>Change the master on %1</source>
        <translation>Đổi bộ chủ trên %1</translation>
    </message>
    <message>
        <source>Add a Modbus RTU master</source>
        <translation>Thêm bộ chủ Modbus RTU</translation>
    </message>
    <message>
        <source>Modbus RTU master settings</source>
        <translation>Cài đặt bộ chủ Modbus RTU</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Cổng nối tiếp</translation>
    </message>
    <message>
        <source>Choose a port</source>
        <translation>Chọn cổng</translation>
    </message>
    <message>
        <source>The server has no free serial port.</source>
        <translation>Máy chủ không có cổng nối tiếp trống.</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Tốc độ baud</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Chẵn lẻ</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bit dữ liệu</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bit dừng</translation>
    </message>
    <message>
        <source>Timeout (ms)</source>
        <translation>Thời gian chờ (ms)</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Số lần thử lại</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Đang gửi…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Máy chủ này không liệt kê các cổng nối tiếp của mình.</translation>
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
        <translation>Máy chủ này không cung cấp Modbus RTU.</translation>
    </message>
    <message>
        <source>There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter.</source>
        <translation>Chưa có bộ chủ Modbus RTU nào. Hãy thêm một bộ chủ trên cổng nối tiếp của bộ chuyển đổi RS-485.</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Đổi cài đặt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove Modbus master</source>
        <translation>Gỡ bộ chủ Modbus</translation>
    </message>
    <message>
        <source>Remove the Modbus RTU master on %1? The things that use it lose their connection.</source>
        <translation>Gỡ bộ chủ Modbus RTU trên %1? Các thiết bị dùng nó sẽ mất kết nối.</translation>
    </message>
    <message>
        <source>Remove the master on %1</source>
        <translation>Gỡ bộ chủ trên %1</translation>
    </message>
    <message>
        <source>Add a master</source>
        <translation>Thêm bộ chủ</translation>
    </message>
</context>
<context>
    <name>ModbusRtuTexts</name>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>không chẵn lẻ</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Chẵn</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>chẵn lẻ chẵn</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Lẻ</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>chẵn lẻ lẻ</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Khoảng trắng</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>chẵn lẻ khoảng trắng</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Đánh dấu</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>chẵn lẻ đánh dấu</translation>
    </message>
    <message>
        <source>Modbus RTU is not available on the server right now.</source>
        <translation>Hiện Modbus RTU không khả dụng trên máy chủ.</translation>
    </message>
    <message>
        <source>This server does not support Modbus RTU.</source>
        <translation>Máy chủ này không hỗ trợ Modbus RTU.</translation>
    </message>
    <message>
        <source>The server does not find this serial port. Is the adapter plugged in?</source>
        <translation>Máy chủ không tìm thấy cổng nối tiếp này. Bộ chuyển đổi đã được cắm chưa?</translation>
    </message>
    <message>
        <source>The server does not know this Modbus master any more.</source>
        <translation>Máy chủ không còn biết bộ chủ Modbus này.</translation>
    </message>
    <message>
        <source>The server could not open the serial port with these settings.</source>
        <translation>Máy chủ không mở được cổng nối tiếp với các cài đặt này.</translation>
    </message>
    <message>
        <source>The server does not accept this timeout.</source>
        <translation>Máy chủ không chấp nhận thời gian chờ này.</translation>
    </message>
    <message>
        <source>The server refused the request.</source>
        <translation>Máy chủ đã từ chối yêu cầu.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <source>unknown parity</source>
        <translation>chẵn lẻ không rõ</translation>
    </message>
    <message>
        <source>unknown data bits</source>
        <translation>bit dữ liệu không rõ</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1 bit dừng</translation>
    </message>
    <message>
        <source>%1 stop bits</source>
        <translation>%1 bit dừng</translation>
    </message>
    <message>
        <source>unknown stop bits</source>
        <translation>bit dừng không rõ</translation>
    </message>
    <message>
        <source>%1 baud, %2, %3, %4</source>
        <translation>%1 baud, %2, %3, %4</translation>
    </message>
    <message>
        <source>no retries</source>
        <translation>không thử lại</translation>
    </message>
    <message>
        <source>Timeout %1 ms, %2</source>
        <translation>Thời gian chờ %1 ms, %2</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 baud</translation>
    </message>
    <message numerus="yes">
        <source>%n data bit(s)</source>
        <translation>
            <numerusform>%n bit dữ liệu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retry(ies)</source>
        <translation>
            <numerusform>thử lại %n lần</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MqttPage</name>
    <message>
        <source>MQTT broker</source>
        <translation>Broker MQTT</translation>
    </message>
    <message>
        <source>Broker interfaces</source>
        <translation>Giao diện của broker</translation>
    </message>
    <message>
        <source>The broker listens nowhere.</source>
        <translation>Broker không lắng nghe ở đâu cả.</translation>
    </message>
    <message>
        <source>Client policies</source>
        <translation>Chính sách máy khách</translation>
    </message>
    <message>
        <source>Add a client policy</source>
        <translation>Thêm chính sách máy khách</translation>
    </message>
    <message>
        <source>Search by client, user or topic</source>
        <translation>Tìm theo máy khách, người dùng hoặc chủ đề</translation>
    </message>
    <message>
        <source>No client policy matches the search.</source>
        <translation>Không có chính sách máy khách nào khớp với tìm kiếm.</translation>
    </message>
    <message>
        <source>No client may log in.</source>
        <translation>Không máy khách nào được phép đăng nhập.</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Người dùng %1</translation>
    </message>
    <message>
        <source>Publishes to %1 · subscribes to %2</source>
        <translation>Xuất bản tới %1 · đăng ký %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete client policy</source>
        <translation>Xóa chính sách máy khách</translation>
    </message>
    <message>
        <source>Delete the policy of “%1”? That client can no longer sign in to the broker, and loses its connection if it is connected now.</source>
        <translation>Xóa chính sách của “%1”? Máy khách đó sẽ không thể đăng nhập vào broker nữa và sẽ mất kết nối nếu đang kết nối.</translation>
    </message>
    <message>
        <source>Delete the policy of %1</source>
        <translation>Xóa chính sách của %1</translation>
    </message>
</context>
<context>
    <name>MqttPolicyPage</name>
    <message>
        <source>New client policy</source>
        <translation>Chính sách máy khách mới</translation>
    </message>
    <message>
        <source>Client policy</source>
        <translation>Chính sách máy khách</translation>
    </message>
    <message>
        <source>Save the policy of %1</source>
        <translation>Lưu chính sách của %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Máy khách</translation>
    </message>
    <message>
        <source>Client id</source>
        <translation>ID máy khách</translation>
    </message>
    <message>
        <source>Another policy has this client id already.</source>
        <translation>Đã có chính sách khác dùng ID máy khách này.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>May publish to</source>
        <translation>Được xuất bản tới</translation>
    </message>
    <message>
        <source>May subscribe to</source>
        <translation>Được đăng ký</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Bỏ</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Bỏ thay đổi?</translation>
    </message>
    <message>
        <source>The new policy is not saved.</source>
        <translation>Chính sách mới chưa được lưu.</translation>
    </message>
    <message>
        <source>The changes to this policy are not saved.</source>
        <translation>Các thay đổi của chính sách này chưa được lưu.</translation>
    </message>
    <message>
        <source>Loading the other client policies…</source>
        <translation>Đang tải các chính sách máy khách khác…</translation>
    </message>
</context>
<context>
    <name>NetworkInfo</name>
    <message>
        <source>The server&apos;s network interfaces could not be loaded.</source>
        <translation>Không thể tải các giao diện mạng của máy chủ.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>Câu trả lời của máy chủ không liệt kê gì.</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacePage</name>
    <message>
        <source>The server no longer lists this interface.</source>
        <translation>Máy chủ không còn liệt kê giao diện này.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Chỉ số</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Địa chỉ MAC</translation>
    </message>
    <message>
        <source>Administrative state</source>
        <translation>Trạng thái quản trị</translation>
    </message>
    <message>
        <source>Link state</source>
        <translation>Trạng thái liên kết</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Quản lý</translation>
    </message>
    <message>
        <source>IPv4 addresses</source>
        <translation>Địa chỉ IPv4</translation>
    </message>
    <message>
        <source>IPv6 addresses</source>
        <translation>Địa chỉ IPv6</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>The Wi-Fi networks around could not be loaded.</source>
        <translation>Không thể tải các mạng Wi-Fi xung quanh.</translation>
    </message>
    <message>
        <source>The network devices could not be loaded.</source>
        <translation>Không thể tải các thiết bị mạng.</translation>
    </message>
    <message>
        <source>The state of the server&apos;s network manager could not be loaded.</source>
        <translation>Không thể tải trạng thái của trình quản lý mạng trên máy chủ.</translation>
    </message>
</context>
<context>
    <name>NetworkManagerPage</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>Chưa gửi được “%1”: máy chủ chưa kết nối.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Switch networking on</source>
        <translation>Bật mạng</translation>
    </message>
    <message>
        <source>Switch networking off?</source>
        <translation>Tắt mạng?</translation>
    </message>
    <message>
        <source>%1 drops all its network connections, wired and Wi-Fi. This app loses the server, and someone may have to be at the device to switch networking on again.</source>
        <translation>%1 sẽ ngắt mọi kết nối mạng, cả có dây lẫn Wi-Fi. Ứng dụng này sẽ mất kết nối tới máy chủ, và có thể cần người có mặt tại thiết bị để bật lại mạng.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Switch networking off</source>
        <translation>Tắt mạng</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on</source>
        <translation>Bật Wi-Fi</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off?</source>
        <translation>Tắt Wi-Fi?</translation>
    </message>
    <message>
        <source>%1 leaves its Wi-Fi networks. If this app reaches the server over Wi-Fi, it loses the server, and someone may have to be at the device to switch Wi-Fi on again.</source>
        <translation>%1 sẽ rời các mạng Wi-Fi. Nếu ứng dụng truy cập máy chủ qua Wi-Fi, ứng dụng sẽ mất kết nối tới máy chủ, và có thể cần người có mặt tại thiết bị để bật lại Wi-Fi.</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off</source>
        <translation>Tắt Wi-Fi</translation>
    </message>
    <message>
        <source>The network manager of this server is not available, so its network settings cannot be shown or changed here.</source>
        <translation>Trình quản lý mạng của máy chủ này không khả dụng nên không thể hiển thị hoặc thay đổi cài đặt mạng tại đây.</translation>
    </message>
    <message>
        <source>Networking</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Có dây</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsPage</name>
    <message>
        <source>Network</source>
        <translation>Mạng</translation>
    </message>
    <message>
        <source>Network back-end: %1</source>
        <translation>Hệ thống mạng: %1</translation>
    </message>
    <message>
        <source>Network back-end: %1 (not running)</source>
        <translation>Hệ thống mạng: %1 (không chạy)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Hiện tất cả</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No network interface to show.</source>
        <translation>Không có giao diện mạng nào để hiển thị.</translation>
    </message>
</context>
<context>
    <name>NetworkTexts</name>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Loopback</source>
        <translation>Loopback</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Cầu nối</translation>
    </message>
    <message>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <source>Tunnel (TUN)</source>
        <translation>Đường hầm (TUN)</translation>
    </message>
    <message>
        <source>Tunnel (TAP)</source>
        <translation>Đường hầm (TAP)</translation>
    </message>
    <message>
        <source>Unknown kind</source>
        <translation>Loại không rõ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoạt động</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ngừng</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>Không có liên kết</translation>
    </message>
    <message>
        <source>Waiting for the link</source>
        <translation>Đang chờ liên kết</translation>
    </message>
    <message>
        <source>Link partly up</source>
        <translation>Liên kết hoạt động một phần</translation>
    </message>
    <message>
        <source>Link up, no address</source>
        <translation>Có liên kết, chưa có địa chỉ</translation>
    </message>
    <message>
        <source>Part of a bridge or bond</source>
        <translation>Thuộc một cầu nối hoặc nhóm liên kết</translation>
    </message>
    <message>
        <source>Local address only</source>
        <translation>Chỉ có địa chỉ cục bộ</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Waiting to be set up</source>
        <translation>Đang chờ thiết lập</translation>
    </message>
    <message>
        <source>Waiting for its settings</source>
        <translation>Đang chờ cài đặt</translation>
    </message>
    <message>
        <source>Being set up</source>
        <translation>Đang thiết lập</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Đã thiết lập</translation>
    </message>
    <message>
        <source>Not managed</source>
        <translation>Không được quản lý</translation>
    </message>
    <message>
        <source>Setting up failed</source>
        <translation>Thiết lập không thành công</translation>
    </message>
    <message>
        <source>Going away</source>
        <translation>Đang ngắt</translation>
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
        <translation>Không có hệ thống mạng</translation>
    </message>
    <message>
        <source>Asleep: networking is off</source>
        <translation>Ngủ: mạng đang tắt</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Đã ngắt kết nối</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Đang ngắt kết nối</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Đang kết nối</translation>
    </message>
    <message>
        <source>Connected to the local network only</source>
        <translation>Chỉ kết nối mạng nội bộ</translation>
    </message>
    <message>
        <source>Connected to the site, without internet</source>
        <translation>Đã kết nối mạng cục bộ, không có internet</translation>
    </message>
    <message>
        <source>Connected to the internet</source>
        <translation>Đã kết nối internet</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Đang chuẩn bị</translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation>Đang cấu hình</translation>
    </message>
    <message>
        <source>Waiting for a password</source>
        <translation>Đang chờ mật khẩu</translation>
    </message>
    <message>
        <source>Getting an address</source>
        <translation>Đang lấy địa chỉ</translation>
    </message>
    <message>
        <source>Checking the connection</source>
        <translation>Đang kiểm tra kết nối</translation>
    </message>
    <message>
        <source>Waiting for further connections</source>
        <translation>Đang chờ các kết nối khác</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>Ad hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Máy khách</translation>
    </message>
    <message>
        <source>Access point</source>
        <translation>Điểm truy cập</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Chế độ không rõ</translation>
    </message>
    <message>
        <source>An unknown error happened.</source>
        <translation>Đã xảy ra lỗi không xác định.</translation>
    </message>
    <message>
        <source>The server has no Wi-Fi.</source>
        <translation>Máy chủ không có Wi-Fi.</translation>
    </message>
    <message>
        <source>The Wi-Fi network was not found.</source>
        <translation>Không tìm thấy mạng Wi-Fi.</translation>
    </message>
    <message>
        <source>The network interface was not found.</source>
        <translation>Không tìm thấy giao diện mạng.</translation>
    </message>
    <message>
        <source>This interface cannot do that.</source>
        <translation>Giao diện này không làm được việc đó.</translation>
    </message>
    <message>
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi đang tắt.</translation>
    </message>
    <message>
        <source>Joining the Wi-Fi network failed. Check the password.</source>
        <translation>Không vào được mạng Wi-Fi. Hãy kiểm tra mật khẩu.</translation>
    </message>
    <message>
        <source>Networking is switched off.</source>
        <translation>Mạng đang tắt.</translation>
    </message>
    <message>
        <source>The server&apos;s network manager is not available.</source>
        <translation>Trình quản lý mạng của máy chủ không khả dụng.</translation>
    </message>
    <message>
        <source>The settings are not valid.</source>
        <translation>Cài đặt không hợp lệ.</translation>
    </message>
    <message>
        <source>The server does not support this.</source>
        <translation>Máy chủ không hỗ trợ việc này.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Joining the network…</source>
        <translation>Đang vào mạng…</translation>
    </message>
    <message>
        <source>Checking the password…</source>
        <translation>Đang kiểm tra mật khẩu…</translation>
    </message>
    <message>
        <source>Getting an address…</source>
        <translation>Đang lấy địa chỉ…</translation>
    </message>
    <message>
        <source>Joined; asking the device for its address…</source>
        <translation>Đã vào mạng; đang hỏi địa chỉ của thiết bị…</translation>
    </message>
    <message>
        <source>Sending the network to the device…</source>
        <translation>Đang gửi thông tin mạng tới thiết bị…</translation>
    </message>
    <message>
        <source>2.4 GHz</source>
        <translation>2,4 GHz</translation>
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
        <translation>Còn thiếu: địa chỉ và cổng mặc định.</translation>
    </message>
    <message>
        <source>Still missing: an address.</source>
        <translation>Còn thiếu: địa chỉ.</translation>
    </message>
    <message>
        <source>Still missing: a gateway.</source>
        <translation>Còn thiếu: cổng mặc định.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Địa chỉ không hợp lệ.</translation>
    </message>
    <message>
        <source>The gateway is not a valid address.</source>
        <translation>Cổng mặc định không phải là địa chỉ hợp lệ.</translation>
    </message>
    <message>
        <source>The name server is not a valid address.</source>
        <translation>Máy chủ tên miền không phải là địa chỉ hợp lệ.</translation>
    </message>
</context>
<context>
    <name>NewGroupDialog</name>
    <message>
        <source>New group</source>
        <translation>Nhóm mới</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>There is a group of this name already.</source>
        <translation>Đã có nhóm với tên này.</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Tên nhóm</translation>
    </message>
    <message>
        <source>First thing in it</source>
        <translation>Thiết bị đầu tiên trong nhóm</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Chọn thiết bị</translation>
    </message>
    <message>
        <source>Loading the groups…</source>
        <translation>Đang tải các nhóm…</translation>
    </message>
</context>
<context>
    <name>NewRulePage</name>
    <message>
        <source>New rule</source>
        <translation>Quy tắc mới</translation>
    </message>
    <message>
        <source>No template fits this thing.</source>
        <translation>Không có mẫu nào phù hợp với thiết bị này.</translation>
    </message>
    <message>
        <source>No template fits the things of this server.</source>
        <translation>Không có mẫu nào phù hợp với các thiết bị của máy chủ này.</translation>
    </message>
    <message>
        <source>Create a rule by hand</source>
        <translation>Tạo quy tắc thủ công</translation>
    </message>
</context>
<context>
    <name>NewZoneDialog</name>
    <message>
        <source>New zone</source>
        <translation>Vùng mới</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Name of the zone</source>
        <translation>Tên vùng</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Bộ điều nhiệt</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Cảm biến cửa sổ</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>Cảm biến trong nhà</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Cảm biến ngoài trời</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>NfcHelper</name>
    <message>
        <source>NFC tag scanning is not available.</source>
        <translation>Không thể quét thẻ NFC.</translation>
    </message>
    <message>
        <source>Proprietary tag</source>
        <translation>Thẻ độc quyền</translation>
    </message>
    <message>
        <source>NFC tag type 1</source>
        <translation>Thẻ NFC loại 1</translation>
    </message>
    <message>
        <source>NFC tag type 2</source>
        <translation>Thẻ NFC loại 2</translation>
    </message>
    <message>
        <source>NFC tag type 3</source>
        <translation>Thẻ NFC loại 3</translation>
    </message>
    <message>
        <source>NFC tag type 4</source>
        <translation>Thẻ NFC loại 4</translation>
    </message>
    <message>
        <source>NFC tag type 4A</source>
        <translation>Thẻ NFC loại 4A</translation>
    </message>
    <message>
        <source>NFC tag type 4B</source>
        <translation>Thẻ NFC loại 4B</translation>
    </message>
    <message>
        <source>MIFARE tag</source>
        <translation>Thẻ MIFARE</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>NDEF</source>
        <translation>NDEF</translation>
    </message>
    <message>
        <source>Tag-specific</source>
        <translation>Riêng theo thẻ</translation>
    </message>
    <message>
        <source>The RFID tag UID could not be read.</source>
        <translation>Không đọc được UID của thẻ RFID.</translation>
    </message>
</context>
<context>
    <name>NfcWritePage</name>
    <message>
        <source>Write NFC tag</source>
        <translation>Ghi thẻ NFC</translation>
    </message>
    <message>
        <source>Writing the tag… Keep it close to the device.</source>
        <translation>Đang ghi thẻ… Giữ thẻ gần thiết bị.</translation>
    </message>
    <message>
        <source>The tag has been written.</source>
        <translation>Đã ghi thẻ.</translation>
    </message>
    <message>
        <source>The tag could not be written. Check that it is writable and large enough, then try again.</source>
        <translation>Không ghi được thẻ. Hãy kiểm tra thẻ có thể ghi và đủ dung lượng, rồi thử lại.</translation>
    </message>
    <message>
        <source>Waiting for a tag: hold it close to the device.</source>
        <translation>Đang chờ thẻ: hãy giữ thẻ gần thiết bị.</translation>
    </message>
    <message>
        <source>Add the actions, then press “Write tag” and hold a tag close to the device.</source>
        <translation>Thêm các hành động, rồi nhấn “Ghi thẻ” và giữ thẻ gần thiết bị.</translation>
    </message>
    <message>
        <source>This thing is no longer on the server.</source>
        <translation>Thiết bị này không còn trên máy chủ.</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Actions on the tag</source>
        <translation>Hành động trên thẻ</translation>
    </message>
    <message>
        <source>No actions yet. Add the ones the tag should run.</source>
        <translation>Chưa có hành động nào. Hãy thêm các hành động mà thẻ cần chạy.</translation>
    </message>
    <message>
        <source>Remove this action</source>
        <translation>Xóa hành động này</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Thêm hành động</translation>
    </message>
    <message>
        <source>One of the values is a password. Anyone who holds a phone to the tag can read it.</source>
        <translation>Một trong các giá trị là mật khẩu. Bất kỳ ai đưa điện thoại lại gần thẻ đều đọc được.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Write tag</source>
        <translation>Ghi thẻ</translation>
    </message>
    <message>
        <source>This device has no NFC adapter switched on.</source>
        <translation>Thiết bị này không có bộ NFC nào đang bật.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message numerus="yes">
        <source>Required tag size: %n byte(s)</source>
        <translation>
            <numerusform>Dung lượng thẻ cần: %n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NgwLanPage</name>
    <message>
        <source>Gateway LAN</source>
        <translation>Mạng LAN của gateway</translation>
    </message>
    <message>
        <source>the LAN interface</source>
        <translation>giao diện LAN</translation>
    </message>
    <message>
        <source>The server could not change the gateway LAN.</source>
        <translation>Máy chủ không thay đổi được mạng LAN của gateway.</translation>
    </message>
    <message>
        <source>Run a local network of its own on the LAN interface</source>
        <translation>Chạy mạng cục bộ riêng trên giao diện LAN</translation>
    </message>
    <message>
        <source>Switch the LAN on</source>
        <translation>Bật LAN</translation>
    </message>
    <message>
        <source>Switch the gateway LAN off?</source>
        <translation>Tắt mạng LAN của gateway?</translation>
    </message>
    <message>
        <source>The devices on %1 lose their network. If this app reaches the server through it, it loses the server.</source>
        <translation>Các thiết bị trên %1 sẽ mất mạng. Nếu ứng dụng truy cập máy chủ qua đó, ứng dụng sẽ mất kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Switch the LAN off</source>
        <translation>Tắt LAN</translation>
    </message>
    <message>
        <source>From the LAN, devices reach</source>
        <translation>Từ LAN, thiết bị truy cập được</translation>
    </message>
    <message>
        <source>Nothing of the server</source>
        <translation>Không gì của máy chủ</translation>
    </message>
    <message>
        <source>The server&apos;s own services</source>
        <translation>Các dịch vụ riêng của máy chủ</translation>
    </message>
    <message>
        <source>All ports of the server</source>
        <translation>Mọi cổng của máy chủ</translation>
    </message>
    <message>
        <source>Access: %1</source>
        <translation>Truy cập: %1</translation>
    </message>
    <message>
        <source>Open all ports?</source>
        <translation>Mở mọi cổng?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach every service of the server, also those meant only for the home&apos;s own network and those without a login.</source>
        <translation>Khi đó mọi thiết bị trên %1 đều truy cập được mọi dịch vụ của máy chủ, kể cả các dịch vụ chỉ dành cho mạng riêng của ngôi nhà và các dịch vụ không cần đăng nhập.</translation>
    </message>
    <message>
        <source>Open all ports</source>
        <translation>Mở mọi cổng</translation>
    </message>
    <message>
        <source>Share the server&apos;s internet connection with the LAN</source>
        <translation>Chia sẻ kết nối internet của máy chủ với LAN</translation>
    </message>
    <message>
        <source>Stop sharing the internet connection</source>
        <translation>Ngừng chia sẻ kết nối internet</translation>
    </message>
    <message>
        <source>Share the internet connection?</source>
        <translation>Chia sẻ kết nối internet?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach the internet through the server, and the internet traffic of the home&apos;s connection carries theirs too.</source>
        <translation>Khi đó mọi thiết bị trên %1 đều truy cập internet qua máy chủ, và lưu lượng internet của chúng cũng đi qua kết nối của ngôi nhà.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Share the internet connection</source>
        <translation>Chia sẻ kết nối internet</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Bố cục</translation>
    </message>
    <message>
        <source>LAN interface</source>
        <translation>Giao diện LAN</translation>
    </message>
    <message>
        <source>Internet through</source>
        <translation>Internet qua</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Mạng con</translation>
    </message>
    <message>
        <source>Server&apos;s address</source>
        <translation>Địa chỉ máy chủ</translation>
    </message>
    <message>
        <source>Addresses handed out</source>
        <translation>Địa chỉ được cấp</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 đến %2</translation>
    </message>
    <message>
        <source>Ports of the server&apos;s services</source>
        <translation>Cổng của các dịch vụ máy chủ</translation>
    </message>
    <message>
        <source>Loading the gateway LAN&apos;s configuration…</source>
        <translation>Đang tải cấu hình LAN của cổng kết nối…</translation>
    </message>
</context>
<context>
    <name>NgwManager</name>
    <message>
        <source>The gateway LAN&apos;s configuration could not be loaded.</source>
        <translation>Không thể tải cấu hình LAN của cổng.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Máy chủ cho biết: %1</translation>
    </message>
</context>
<context>
    <name>OneShotWatering</name>
    <message>
        <source>Water %1 once</source>
        <translation>Tưới %1 một lần</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 đến %3</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>The server did not start the installation.</source>
        <translation>Máy chủ không bắt đầu cài đặt.</translation>
    </message>
    <message>
        <source>Install version %1 of “%2” on %3?</source>
        <translation>Cài phiên bản %1 của “%2” trên %3?</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>máy chủ</translation>
    </message>
    <message>
        <source>The server may restart while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>Máy chủ có thể khởi động lại trong khi cài đặt: ứng dụng sẽ mất kết nối một lúc, và việc sạc có thể tạm dừng cho đến khi máy chủ hoạt động trở lại.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup” on the updates page.</source>
        <translation>Máy chủ chưa có bản sao lưu gần đây? Hãy hủy và tạo một bản trước bằng “Tạo bản sao lưu” trên trang cập nhật.</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>Chưa gửi được yêu cầu cài đặt: máy chủ chưa kết nối.</translation>
    </message>
    <message>
        <source>The server no longer lists this package.</source>
        <translation>Máy chủ không còn liệt kê gói này.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Đã cài đặt</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Chưa cài đặt</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Có sẵn</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ cài đặt</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <translation>Gỡ bỏ “%1”?</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? What it does for the home stops.</source>
        <translation>Gỡ bỏ “%1” khỏi máy chủ? Mọi chức năng của gói này cho ngôi nhà sẽ ngừng hoạt động.</translation>
    </message>
    <message>
        <source>The server removes the package.</source>
        <translation>Máy chủ gỡ bỏ gói.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Nội dung thay đổi</translation>
    </message>
    <message>
        <source>Update “%2” on %3 to version %1?</source>
        <translation>Cập nhật “%2” trên %3 lên phiên bản %1?</translation>
    </message>
    <message>
        <source>Install “%1”?</source>
        <translation>Cài đặt “%1”?</translation>
    </message>
    <message>
        <source>Update “%1”?</source>
        <translation>Cập nhật “%1”?</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Cài đặt %1</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Cập nhật %1</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pairing</source>
        <translation>Ghép nối</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>%1 Please try again.</source>
        <translation>%1 Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Signed in. Finishing the pairing…</source>
        <translation>Đã đăng nhập. Đang hoàn tất ghép nối…</translation>
    </message>
    <message>
        <source>Loading the sign-in page…</source>
        <translation>Đang tải trang đăng nhập…</translation>
    </message>
    <message>
        <source>The sign-in page went on to an address that is no web page; it was not opened.</source>
        <translation>Trang đăng nhập đã chuyển tới một địa chỉ không phải trang web; địa chỉ này không được mở.</translation>
    </message>
    <message>
        <source>The sign-in page could not be loaded here. Sign in in your browser instead.</source>
        <translation>Không tải được trang đăng nhập tại đây. Hãy đăng nhập trong trình duyệt.</translation>
    </message>
    <message>
        <source>Sign in on this page in your browser:</source>
        <translation>Đăng nhập trên trang này trong trình duyệt:</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Mở trong trình duyệt</translation>
    </message>
    <message>
        <source>The server gave no web page to sign in at, so nothing is opened.</source>
        <translation>Máy chủ không cung cấp trang web để đăng nhập nên không có gì được mở.</translation>
    </message>
    <message>
        <source>When the browser says the sign-in is done, paste the address it shows here:</source>
        <translation>Khi trình duyệt báo đăng nhập xong, hãy dán địa chỉ mà trình duyệt hiển thị vào đây:</translation>
    </message>
    <message>
        <source>This is not the address a finished sign-in ends on.</source>
        <translation>Đây không phải địa chỉ kết thúc của một lần đăng nhập hoàn tất.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, encrypted.</source>
        <translation>Trang đăng nhập tại %1, được mã hóa.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, not encrypted: what you type here can be read on the network.</source>
        <translation>Trang đăng nhập tại %1, không được mã hóa: những gì bạn nhập ở đây có thể bị đọc trên mạng.</translation>
    </message>
</context>
<context>
    <name>ParamEditor</name>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Giảm</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Tăng</translation>
    </message>
</context>
<context>
    <name>PeriodDialog</name>
    <message>
        <source>New period on %1</source>
        <translation>Khoảng thời gian mới vào %1</translation>
    </message>
    <message>
        <source>The period must end after it starts.</source>
        <translation>Khoảng thời gian phải kết thúc sau khi bắt đầu.</translation>
    </message>
    <message>
        <source>The period overlaps another period of this day.</source>
        <translation>Khoảng thời gian bị trùng với một khoảng khác trong ngày này.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Đến</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>PluginConfigManager</name>
    <message>
        <source>The plugin&apos;s settings could not be loaded.</source>
        <translation>Không thể tải cài đặt của plugin.</translation>
    </message>
</context>
<context>
    <name>PluginSettingsPage</name>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>Mất kết nối tới máy chủ. Trang này sẽ đóng.</translation>
    </message>
    <message>
        <source>The plugin is no longer there. This page closes.</source>
        <translation>Plugin không còn nữa. Trang này sẽ đóng.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Nothing was saved: the plugin&apos;s settings could not be loaded from the server.</source>
        <translation>Chưa lưu gì: không tải được cài đặt của plugin từ máy chủ.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Chưa lưu cài đặt: %1</translation>
    </message>
    <message>
        <source>No settings to show.</source>
        <translation>Không có cài đặt nào để hiển thị.</translation>
    </message>
</context>
<context>
    <name>PluginsPage</name>
    <message>
        <source>Plugins</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Tìm plugin</translation>
    </message>
    <message>
        <source>No plugin matches the search.</source>
        <translation>Không có plugin nào khớp với tìm kiếm.</translation>
    </message>
    <message>
        <source>No plugin of this server has settings.</source>
        <translation>Không plugin nào của máy chủ này có cài đặt.</translation>
    </message>
    <message>
        <source>Loading plugins…</source>
        <translation>Đang tải plugin…</translation>
    </message>
</context>
<context>
    <name>PrivacyPolicyDialog</name>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
</context>
<context>
    <name>ProblemPage</name>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <source>Can&apos;t use this server</source>
        <translation>Không dùng được máy chủ này</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Quay lại danh sách máy chủ</translation>
    </message>
</context>
<context>
    <name>PushButtonPage</name>
    <message>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>That did not work</source>
        <translation>Không thành công</translation>
    </message>
    <message>
        <source>Press the button on your server</source>
        <translation>Nhấn nút trên máy chủ</translation>
    </message>
    <message>
        <source>The server did not confirm the button press.</source>
        <translation>Máy chủ không xác nhận lần nhấn nút.</translation>
    </message>
    <message>
        <source>The server lets this device in once its button is pressed.</source>
        <translation>Máy chủ sẽ cho thiết bị này truy cập khi nút của máy chủ được nhấn.</translation>
    </message>
    <message>
        <source>Press the button over Bluetooth</source>
        <translation>Nhấn nút qua Bluetooth</translation>
    </message>
    <message>
        <source>The button press was sent to the new server.</source>
        <translation>Đã gửi lần nhấn nút tới máy chủ mới.</translation>
    </message>
    <message>
        <source>The new server is still linked to this device over Bluetooth.</source>
        <translation>Máy chủ mới vẫn đang liên kết với thiết bị này qua Bluetooth.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Sign in with a password instead</source>
        <translation>Đăng nhập bằng mật khẩu</translation>
    </message>
</context>
<context>
    <name>RemoveThingDialog</name>
    <message>
        <source>Rules use this thing</source>
        <translation>Có quy tắc dùng thiết bị này</translation>
    </message>
    <message>
        <source>A rule this app does not list</source>
        <translation>Một quy tắc mà ứng dụng không liệt kê</translation>
    </message>
    <message>
        <source>“%1” is used by these rules:</source>
        <translation>“%1” đang được dùng trong các quy tắc sau:</translation>
    </message>
    <message>
        <source>Remove the rules together with the thing, or update them so that they no longer use it.</source>
        <translation>Xóa các quy tắc cùng với thiết bị, hoặc cập nhật để chúng không còn dùng thiết bị này.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Update rules</source>
        <translation>Cập nhật quy tắc</translation>
    </message>
    <message>
        <source>Remove with rules</source>
        <translation>Xóa cùng quy tắc</translation>
    </message>
</context>
<context>
    <name>ReportProfilePage</name>
    <message>
        <source>Edit report profile</source>
        <translation>Sửa hồ sơ báo cáo</translation>
    </message>
    <message>
        <source>New report profile</source>
        <translation>Hồ sơ báo cáo mới</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Lưu %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Thêm %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Người báo cáo</translation>
    </message>
    <message>
        <source>The name the report is sent under</source>
        <translation>Tên dùng để gửi báo cáo</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Người nhận</translation>
    </message>
    <message>
        <source>E-mail addresses, separated by commas</source>
        <translation>Địa chỉ email, phân cách bằng dấu phẩy</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Phạm vi</translation>
    </message>
    <message>
        <source>All cars and chargers</source>
        <translation>Tất cả xe và bộ sạc</translation>
    </message>
    <message>
        <source>Chosen chargers</source>
        <translation>Bộ sạc đã chọn</translation>
    </message>
    <message>
        <source>Chosen cars</source>
        <translation>Xe đã chọn</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Chu kỳ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hằng tuần</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Hằng tháng</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Hằng quý</translation>
    </message>
    <message>
        <source>Every few days</source>
        <translation>Vài ngày một lần</translation>
    </message>
    <message>
        <source>Send time</source>
        <translation>Giờ gửi</translation>
    </message>
    <message>
        <source>Nothing was sent: the server is not reachable or keeps no report profiles.</source>
        <translation>Chưa gửi gì: máy chủ không truy cập được hoặc không lưu hồ sơ báo cáo.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Days in a period</source>
        <translation>Số ngày mỗi kỳ</translation>
    </message>
    <message>
        <source>Counted from</source>
        <translation>Tính từ</translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s), counted from %1.</source>
        <translation>
            <numerusform>Một báo cáo mỗi %n ngày, tính từ %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s).</source>
        <translation>
            <numerusform>Một báo cáo mỗi %n ngày.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RequestTracker</name>
    <message>
        <source>“%1” could not be sent: there is no connection to the server.</source>
        <translation>Chưa gửi được “%1”: không có kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>Sending “%1”…</source>
        <translation>Đang gửi “%1”…</translation>
    </message>
    <message>
        <source>Done: “%1”.</source>
        <translation>Xong: “%1”.</translation>
    </message>
    <message>
        <source>“%1” was refused: %2</source>
        <translation>“%1” bị từ chối: %2</translation>
    </message>
    <message>
        <source>“%1” was refused; the server gave no reason.</source>
        <translation>“%1” bị từ chối; máy chủ không nêu lý do.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered “%1”. It may not have been done.</source>
        <translation>Mất kết nối trước khi máy chủ trả lời “%1”. Có thể thao tác chưa được thực hiện.</translation>
    </message>
    <message>
        <source>The server&apos;s answer to “%1” could not be read. It may not have been done.</source>
        <translation>Không thể đọc câu trả lời của máy chủ cho “%1”. Có thể thao tác chưa được thực hiện.</translation>
    </message>
</context>
<context>
    <name>RfidEnrollmentPage</name>
    <message>
        <source>Present a new tag</source>
        <translation>Quẹt thẻ mới</translation>
    </message>
    <message>
        <source>The enrollment could not be started: there is no connection to the server.</source>
        <translation>Không bắt đầu được việc đăng ký thẻ: không có kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>The tag “%1” of %2 is registered.</source>
        <translation>Thẻ “%1” của %2 đã được đăng ký.</translation>
    </message>
    <message>
        <source>The enrollment was cancelled; no tag was registered.</source>
        <translation>Đã hủy đăng ký; không có thẻ nào được đăng ký.</translation>
    </message>
    <message>
        <source>No tag was presented in time; no tag was registered.</source>
        <translation>Không có thẻ nào được quẹt kịp thời; không có thẻ nào được đăng ký.</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Bộ sạc</translation>
    </message>
    <message>
        <source>This server has no charger to present a tag at.</source>
        <translation>Máy chủ này không có bộ sạc nào để quẹt thẻ.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Hold the new tag to the reader of “%1”.</source>
        <translation>Giữ thẻ mới gần đầu đọc của “%1”.</translation>
    </message>
    <message>
        <source>The charger waits without a time limit.</source>
        <translation>Bộ sạc chờ không giới hạn thời gian.</translation>
    </message>
    <message>
        <source>The time is up; waiting for the server…</source>
        <translation>Hết giờ; đang chờ máy chủ…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Còn %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Another tag</source>
        <translation>Thẻ khác</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>RfidManager</name>
    <message>
        <source>The RFID tags could not be loaded.</source>
        <translation>Không thể tải các thẻ RFID.</translation>
    </message>
    <message>
        <source>List the tags</source>
        <translation>Liệt kê các thẻ</translation>
    </message>
    <message>
        <source>The time limits could not be loaded.</source>
        <translation>Không thể tải các giới hạn thời gian.</translation>
    </message>
    <message>
        <source>Read the time limits</source>
        <translation>Đọc các giới hạn thời gian</translation>
    </message>
</context>
<context>
    <name>RfidSettingsPage</name>
    <message>
        <source>RFID time limits</source>
        <translation>Giới hạn thời gian RFID</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Không giới hạn</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Giới hạn thời gian</translation>
    </message>
    <message>
        <source>In seconds, from 1 to 86400; “No limit” (0) lets the server wait as long as it takes.</source>
        <translation>Tính bằng giây, từ 1 đến 86400; “Không giới hạn” (0) cho phép máy chủ chờ bao lâu cũng được.</translation>
    </message>
    <message>
        <source>Plugging in</source>
        <translation>Cắm sạc</translation>
    </message>
    <message>
        <source>An accepted tag&apos;s authorisation expires when no vehicle is plugged in within this time.</source>
        <translation>Quyền của thẻ đã chấp nhận sẽ hết hạn nếu không có xe nào được cắm trong thời gian này.</translation>
    </message>
    <message>
        <source>Presenting a tag</source>
        <translation>Quẹt thẻ</translation>
    </message>
    <message>
        <source>A plugged-in vehicle&apos;s authorisation expires when no valid tag is presented within this time.</source>
        <translation>Quyền của xe đã cắm sẽ hết hạn nếu không có thẻ hợp lệ nào được quẹt trong thời gian này.</translation>
    </message>
    <message>
        <source>Enrolling a new tag</source>
        <translation>Đăng ký thẻ mới</translation>
    </message>
    <message>
        <source>A charger waits this long for a new tag to be presented.</source>
        <translation>Bộ sạc chờ thẻ mới được quẹt trong khoảng thời gian này.</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Hoàn tác thay đổi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Save the time limits</source>
        <translation>Lưu giới hạn thời gian</translation>
    </message>
    <message>
        <source>Loading the time limits…</source>
        <translation>Đang tải các giới hạn thời gian…</translation>
    </message>
</context>
<context>
    <name>RfidTagFields</name>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Name of the tag</source>
        <translation>Tên thẻ</translation>
    </message>
    <message>
        <source>For example: Blue card</source>
        <translation>Ví dụ: Thẻ xanh</translation>
    </message>
    <message>
        <source>May authorise charging</source>
        <translation>Được phép cho sạc</translation>
    </message>
    <message>
        <source>Charging with this tag</source>
        <translation>Sạc bằng thẻ này</translation>
    </message>
    <message>
        <source>Eco: when energy is cheap or the sun shines</source>
        <translation>Tiết kiệm: khi điện rẻ hoặc có nắng</translation>
    </message>
    <message>
        <source>Quick: at once</source>
        <translation>Nhanh: sạc ngay</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Tối đa</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Pha</translation>
    </message>
</context>
<context>
    <name>RfidTagPage</name>
    <message>
        <source>New RFID tag</source>
        <translation>Thẻ RFID mới</translation>
    </message>
    <message>
        <source>RFID tag</source>
        <translation>Thẻ RFID</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Thêm thẻ</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Đổi %1</translation>
    </message>
    <message>
        <source>Code of the tag</source>
        <translation>Mã thẻ</translation>
    </message>
    <message>
        <source>As printed on the tag or card</source>
        <translation>Như in trên thẻ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
</context>
<context>
    <name>RfidTagsPage</name>
    <message>
        <source>RFID tags</source>
        <translation>Thẻ RFID</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Add by code</source>
        <translation>Thêm bằng mã</translation>
    </message>
    <message>
        <source>Present at a charger</source>
        <translation>Quẹt tại bộ sạc</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Giới hạn thời gian</translation>
    </message>
    <message>
        <source>No RFID tag is registered on this server yet.</source>
        <translation>Chưa có thẻ RFID nào được đăng ký trên máy chủ này.</translation>
    </message>
    <message>
        <source>This account has no RFID tag.</source>
        <translation>Tài khoản này không có thẻ RFID.</translation>
    </message>
    <message>
        <source>Unnamed tag</source>
        <translation>Thẻ chưa đặt tên</translation>
    </message>
    <message>
        <source>authorises charging</source>
        <translation>được phép sạc</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>đã tắt</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Thẻ %1</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Xóa thẻ</translation>
    </message>
    <message>
        <source>Remove the tag “%1”? It no longer authorises charging.</source>
        <translation>Xóa thẻ “%1”? Thẻ này sẽ không còn cho phép sạc.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Xóa %1</translation>
    </message>
</context>
<context>
    <name>RfidTexts</name>
    <message>
        <source>The server finds something wrong with “%1”.</source>
        <translation>Máy chủ thấy có lỗi với “%1”.</translation>
    </message>
    <message>
        <source>The server has no account of that name.</source>
        <translation>Máy chủ không có tài khoản với tên này.</translation>
    </message>
    <message>
        <source>The server does not know this tag (any more).</source>
        <translation>Máy chủ không biết (hoặc không còn biết) thẻ này.</translation>
    </message>
    <message>
        <source>This tag is registered already.</source>
        <translation>Thẻ này đã được đăng ký.</translation>
    </message>
    <message>
        <source>The server does not accept this charging profile.</source>
        <translation>Máy chủ không chấp nhận cấu hình sạc này.</translation>
    </message>
    <message>
        <source>The charger is waiting for a tag already.</source>
        <translation>Bộ sạc đang chờ một thẻ khác.</translation>
    </message>
    <message>
        <source>The server knows no such enrollment (any more).</source>
        <translation>Máy chủ không biết (hoặc không còn biết) lần đăng ký này.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>Máy chủ không thực hiện được “%1”. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Sạc tiết kiệm</translation>
    </message>
    <message>
        <source>Quick charging</source>
        <translation>Sạc nhanh</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging, up to %1 A on %n phase(s)</source>
        <translation>
            <numerusform>Sạc nhanh, tối đa %1 A trên %n pha</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick charging, up to %1 A</source>
        <translation>Sạc nhanh, tối đa %1 A</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging on %n phase(s)</source>
        <translation>
            <numerusform>Sạc nhanh trên %n pha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleCompleteness</name>
    <message>
        <source>a name</source>
        <translation>tên</translation>
    </message>
    <message>
        <source>what starts it (an event, a time or a condition) or “Can be run by hand”</source>
        <translation>điều kích hoạt (sự kiện, thời gian hoặc điều kiện) hoặc “Có thể chạy thủ công”</translation>
    </message>
    <message>
        <source>an action</source>
        <translation>một hành động</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 và %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Still missing: %1.</source>
        <translation>Còn thiếu: %1.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPage</name>
    <message>
        <source>New rule</source>
        <translation>Quy tắc mới</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Sửa quy tắc</translation>
    </message>
    <message>
        <source>This rule holds a comparison that this program cannot send, so it cannot be saved here.</source>
        <translation>Quy tắc này có một phép so sánh mà chương trình không gửi được nên không thể lưu tại đây.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Chưa kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Bỏ</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Bỏ thay đổi?</translation>
    </message>
    <message>
        <source>The changes to this rule are not saved.</source>
        <translation>Các thay đổi của quy tắc này chưa được lưu.</translation>
    </message>
    <message>
        <source>All of these</source>
        <translation>Tất cả điều kiện</translation>
    </message>
    <message>
        <source>Any of these</source>
        <translation>Bất kỳ điều kiện nào</translation>
    </message>
    <message>
        <source>How the conditions of this group join</source>
        <translation>Cách kết hợp các điều kiện của nhóm này</translation>
    </message>
    <message>
        <source>No condition yet</source>
        <translation>Chưa có điều kiện</translation>
    </message>
    <message>
        <source>Add a condition to this group</source>
        <translation>Thêm điều kiện vào nhóm này</translation>
    </message>
    <message>
        <source>Add a group to this group</source>
        <translation>Thêm nhóm vào nhóm này</translation>
    </message>
    <message>
        <source>Remove this group</source>
        <translation>Xóa nhóm này</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>Xóa điều kiện này</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Name of the rule</source>
        <translation>Tên quy tắc</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Đang lưu…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Đã bật</translation>
    </message>
    <message>
        <source>Can be run by hand</source>
        <translation>Có thể chạy thủ công</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Khi</translation>
    </message>
    <message>
        <source>Only if</source>
        <translation>Chỉ khi</translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation>Thêm nhóm</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Thực hiện</translation>
    </message>
    <message>
        <source>Time spans</source>
        <translation>Khoảng thời gian</translation>
    </message>
    <message>
        <source>Points in time</source>
        <translation>Mốc thời gian</translation>
    </message>
    <message>
        <source>When the condition no longer holds, do</source>
        <translation>Khi điều kiện không còn đúng, làm</translation>
    </message>
    <message>
        <source>Loading this rule…</source>
        <translation>Đang tải quy tắc này…</translation>
    </message>
    <message>
        <source>This rule is no longer on the server.</source>
        <translation>Quy tắc này không còn trên máy chủ.</translation>
    </message>
</context>
<context>
    <name>RuleFiller</name>
    <message>
        <source>Which ones start the rule?</source>
        <translation>Những thiết bị nào kích hoạt quy tắc?</translation>
    </message>
    <message>
        <source>Which one starts the rule?</source>
        <translation>Thiết bị nào kích hoạt quy tắc?</translation>
    </message>
    <message>
        <source>Which ones does the rule look at?</source>
        <translation>Quy tắc theo dõi những thiết bị nào?</translation>
    </message>
    <message>
        <source>Which one does the rule look at?</source>
        <translation>Quy tắc theo dõi thiết bị nào?</translation>
    </message>
    <message>
        <source>Which ones should act?</source>
        <translation>Những thiết bị nào sẽ thực hiện?</translation>
    </message>
    <message>
        <source>Which one should act?</source>
        <translation>Thiết bị nào sẽ thực hiện?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 của %2</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 của %2 (%3)</translation>
    </message>
    <message>
        <source>any %1</source>
        <translation>bất kỳ %1</translation>
    </message>
    <message>
        <source>A thing</source>
        <translation>Một thiết bị</translation>
    </message>
    <message>
        <source>Which buttons start the rule when pressed?</source>
        <translation>Nhấn những nút nào thì quy tắc bắt đầu?</translation>
    </message>
    <message>
        <source>Which button starts the rule when pressed?</source>
        <translation>Nhấn nút nào thì quy tắc bắt đầu?</translation>
    </message>
    <message>
        <source>Which switches start the rule when switched?</source>
        <translation>Bật tắt những công tắc nào thì quy tắc bắt đầu?</translation>
    </message>
    <message>
        <source>Which switch starts the rule when switched?</source>
        <translation>Bật tắt công tắc nào thì quy tắc bắt đầu?</translation>
    </message>
</context>
<context>
    <name>RuleManager</name>
    <message>
        <source>This rule could not be loaded whole.</source>
        <translation>Không thể tải toàn bộ quy tắc này.</translation>
    </message>
    <message>
        <source>The rules could not be loaded.</source>
        <translation>Không thể tải các quy tắc.</translation>
    </message>
    <message numerus="yes">
        <source>%n rule(s) could not be loaded whole.</source>
        <translation>
            <numerusform>Không thể tải toàn bộ %n quy tắc.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulePartDialog</name>
    <message>
        <source>Event</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
    <message>
        <source>Add an event</source>
        <translation>Thêm sự kiện</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Thêm điều kiện</translation>
    </message>
    <message>
        <source>Add an action</source>
        <translation>Thêm hành động</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Every thing of a kind</source>
        <translation>Mọi thiết bị cùng loại</translation>
    </message>
    <message>
        <source>Kind of thing</source>
        <translation>Loại thiết bị</translation>
    </message>
    <message>
        <source>Choose a kind of thing</source>
        <translation>Chọn loại thiết bị</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Chọn thiết bị</translation>
    </message>
    <message>
        <source>Choose an event</source>
        <translation>Chọn sự kiện</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Chọn trạng thái</translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation>Chọn hành động</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>So sánh với</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Phép so sánh</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>một giá trị</translation>
    </message>
    <message>
        <source>another thing&apos;s state</source>
        <translation>trạng thái của thiết bị khác</translation>
    </message>
    <message>
        <source>Choose the other thing</source>
        <translation>Chọn thiết bị khác</translation>
    </message>
    <message>
        <source>Other thing</source>
        <translation>Thiết bị khác</translation>
    </message>
    <message>
        <source>Choose its state</source>
        <translation>Chọn trạng thái của thiết bị đó</translation>
    </message>
    <message>
        <source>Other thing&apos;s state</source>
        <translation>Trạng thái của thiết bị khác</translation>
    </message>
    <message>
        <source>Only when %1 is</source>
        <translation>Chỉ khi %1 là</translation>
    </message>
    <message>
        <source>a fixed value</source>
        <translation>giá trị cố định</translation>
    </message>
    <message>
        <source>the event&apos;s value</source>
        <translation>giá trị của sự kiện</translation>
    </message>
    <message>
        <source>a thing&apos;s state</source>
        <translation>trạng thái của một thiết bị</translation>
    </message>
    <message>
        <source>Where %1 comes from</source>
        <translation>Nguồn của %1</translation>
    </message>
    <message>
        <source>Choose the event&apos;s value</source>
        <translation>Chọn giá trị của sự kiện</translation>
    </message>
    <message>
        <source>Event value</source>
        <translation>Giá trị sự kiện</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>RulePartRow</name>
    <message>
        <source>Change</source>
        <translation>Thay đổi</translation>
    </message>
</context>
<context>
    <name>RulePartTexts</name>
    <message>
        <source>Unknown thing</source>
        <translation>Thiết bị không rõ</translation>
    </message>
    <message>
        <source>Things of another kind</source>
        <translation>Thiết bị loại khác</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Bộ sạc xe điện</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Đồng hồ điện thông minh</translation>
    </message>
    <message>
        <source>Any %1: %2</source>
        <translation>Bất kỳ %1: %2</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>sự kiện không rõ</translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation>trạng thái không rõ</translation>
    </message>
    <message>
        <source> or </source>
        <translation> hoặc </translation>
    </message>
    <message>
        <source> and </source>
        <translation> và </translation>
    </message>
    <message>
        <source>unknown action</source>
        <translation>hành động không rõ</translation>
    </message>
    <message>
        <source>from the event</source>
        <translation>từ sự kiện</translation>
    </message>
    <message>
        <source>from the event&apos;s %1</source>
        <translation>từ %1 của sự kiện</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>từ %1</translation>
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
        <translation>kiểu lặp không rõ</translation>
    </message>
    <message>
        <source>once</source>
        <translation>một lần</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>mỗi giờ</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>mỗi ngày</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>mỗi tuần</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>mỗi tháng</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>mỗi năm</translation>
    </message>
    <message>
        <source>At %1, %2</source>
        <translation>Lúc %1, %2</translation>
    </message>
    <message>
        <source>The rule&apos;s id is not valid.</source>
        <translation>ID của quy tắc không hợp lệ.</translation>
    </message>
    <message>
        <source>The server does not know this rule.</source>
        <translation>Máy chủ không biết quy tắc này.</translation>
    </message>
    <message>
        <source>A thing of the rule does not exist.</source>
        <translation>Một thiết bị của quy tắc không tồn tại.</translation>
    </message>
    <message>
        <source>An event of the rule does not exist.</source>
        <translation>Một sự kiện của quy tắc không tồn tại.</translation>
    </message>
    <message>
        <source>A state of the rule does not exist.</source>
        <translation>Một trạng thái của quy tắc không tồn tại.</translation>
    </message>
    <message>
        <source>An action of the rule does not exist.</source>
        <translation>Một hành động của quy tắc không tồn tại.</translation>
    </message>
    <message>
        <source>A parameter of the rule is not valid.</source>
        <translation>Một tham số của quy tắc không hợp lệ.</translation>
    </message>
    <message>
        <source>The rule is not built correctly.</source>
        <translation>Quy tắc không được xây dựng đúng.</translation>
    </message>
    <message>
        <source>A parameter of the rule is missing.</source>
        <translation>Thiếu một tham số của quy tắc.</translation>
    </message>
    <message>
        <source>An action parameter is not valid.</source>
        <translation>Một tham số hành động không hợp lệ.</translation>
    </message>
    <message>
        <source>A value of the condition is not valid.</source>
        <translation>Một giá trị của điều kiện không hợp lệ.</translation>
    </message>
    <message>
        <source>The types of the rule do not match.</source>
        <translation>Các kiểu dữ liệu của quy tắc không khớp.</translation>
    </message>
    <message>
        <source>The rule cannot be run by hand.</source>
        <translation>Không thể chạy thủ công quy tắc này.</translation>
    </message>
    <message>
        <source>The times of the rule are not valid.</source>
        <translation>Thời gian của quy tắc không hợp lệ.</translation>
    </message>
    <message>
        <source>The repetition of the rule is not valid.</source>
        <translation>Kiểu lặp của quy tắc không hợp lệ.</translation>
    </message>
    <message>
        <source>A period of the rule is not valid.</source>
        <translation>Một khoảng thời gian của quy tắc không hợp lệ.</translation>
    </message>
    <message>
        <source>A time of the rule is not valid.</source>
        <translation>Một mốc thời gian của quy tắc không hợp lệ.</translation>
    </message>
    <message>
        <source>An action takes a value from an event, which this rule cannot give.</source>
        <translation>Một hành động lấy giá trị từ sự kiện, nhưng quy tắc này không cung cấp được.</translation>
    </message>
    <message>
        <source>The rule has no exit actions.</source>
        <translation>Quy tắc không có hành động khi kết thúc.</translation>
    </message>
    <message>
        <source>An interface of the rule does not exist.</source>
        <translation>Một giao diện của quy tắc không tồn tại.</translation>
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
        <translation>%1, %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>From %1 for %n minute(s), %2</source>
        <translation>
            <numerusform>Từ %1 trong %n phút, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a value</source>
        <translation>một giá trị</translation>
    </message>
    <message>
        <source>Every thing that can alert</source>
        <translation>Mọi thiết bị có thể cảnh báo</translation>
    </message>
    <message>
        <source>Every closable thing</source>
        <translation>Mọi thiết bị đóng mở</translation>
    </message>
    <message>
        <source>Every awning</source>
        <translation>Mọi mái hiên</translation>
    </message>
    <message>
        <source>Every blind</source>
        <translation>Mọi rèm</translation>
    </message>
    <message>
        <source>Every shutter</source>
        <translation>Mọi cửa chớp</translation>
    </message>
    <message>
        <source>Every garage door</source>
        <translation>Mọi cửa gara</translation>
    </message>
    <message>
        <source>Every cleaning robot</source>
        <translation>Mọi robot hút bụi</translation>
    </message>
    <message>
        <source>Every powered thing</source>
        <translation>Mọi thiết bị có nguồn</translation>
    </message>
    <message>
        <source>Every light</source>
        <translation>Mọi đèn</translation>
    </message>
    <message>
        <source>Every dimmable light</source>
        <translation>Mọi đèn điều chỉnh độ sáng</translation>
    </message>
    <message>
        <source>Every color temperature light</source>
        <translation>Mọi đèn chỉnh nhiệt độ màu</translation>
    </message>
    <message>
        <source>Every color light</source>
        <translation>Mọi đèn màu</translation>
    </message>
    <message>
        <source>Every irrigation system</source>
        <translation>Mọi hệ thống tưới cây</translation>
    </message>
    <message>
        <source>Every ventilation unit</source>
        <translation>Mọi thiết bị thông gió</translation>
    </message>
    <message>
        <source>Every power switch</source>
        <translation>Mọi công tắc nguồn</translation>
    </message>
    <message>
        <source>Every EV charger</source>
        <translation>Mọi bộ sạc xe điện</translation>
    </message>
    <message>
        <source>Every heater</source>
        <translation>Mọi thiết bị sưởi</translation>
    </message>
    <message>
        <source>Every cooling unit</source>
        <translation>Mọi thiết bị làm mát</translation>
    </message>
    <message>
        <source>Every media controller</source>
        <translation>Mọi bộ điều khiển đa phương tiện</translation>
    </message>
    <message>
        <source>Every media player</source>
        <translation>Mọi trình phát đa phương tiện</translation>
    </message>
    <message>
        <source>Every navigation pad</source>
        <translation>Mọi bàn phím điều hướng</translation>
    </message>
    <message>
        <source>Every user access control system</source>
        <translation>Mọi hệ thống kiểm soát ra vào theo người dùng</translation>
    </message>
    <message>
        <source>Every fingerprint reader</source>
        <translation>Mọi đầu đọc vân tay</translation>
    </message>
    <message>
        <source>Every notification service</source>
        <translation>Mọi dịch vụ thông báo</translation>
    </message>
    <message>
        <source>Every outgoing event</source>
        <translation>Mọi sự kiện đi</translation>
    </message>
    <message>
        <source>Every power socket</source>
        <translation>Mọi ổ cắm điện</translation>
    </message>
    <message>
        <source>Every smart lock</source>
        <translation>Mọi khóa thông minh</translation>
    </message>
    <message>
        <source>Every thermostat</source>
        <translation>Mọi bộ điều nhiệt</translation>
    </message>
    <message>
        <source>Every speaker</source>
        <translation>Mọi loa</translation>
    </message>
    <message>
        <source>Every thing of another kind</source>
        <translation>Mọi thiết bị loại khác</translation>
    </message>
    <message>
        <source>Every thing of the kind “%1”</source>
        <translation>Mọi thiết bị thuộc loại “%1”</translation>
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
        <translation>Không thể thay đổi “%1” tại đây: quy tắc dùng một điều kiện mà ứng dụng không biết.</translation>
    </message>
    <message>
        <source>Remove rule</source>
        <translation>Xóa quy tắc</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>Xóa “%1” khỏi máy chủ?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>“%1” is not loaded whole, so it cannot be changed here.</source>
        <translation>“%1” chưa được tải toàn bộ nên không thể thay đổi ở đây.</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Enabled</source>
        <translation>Đã bật</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Could not be loaded whole</source>
        <translation>Không thể tải toàn bộ</translation>
    </message>
</context>
<context>
    <name>RulesView</name>
    <message>
        <source>Rules</source>
        <translation>Quy tắc</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Cảnh</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Quy tắc mới</translation>
    </message>
    <message>
        <source>This server has no rules yet.</source>
        <translation>Máy chủ này chưa có quy tắc nào.</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Đang tải quy tắc…</translation>
    </message>
</context>
<context>
    <name>SceneTile</name>
    <message>
        <source>Scene not found</source>
        <translation>Không tìm thấy cảnh</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>Scenes</source>
        <translation>Cảnh</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Chưa kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>“%1” was sent to the server.</source>
        <translation>Đã gửi “%1” tới máy chủ.</translation>
    </message>
    <message>
        <source>No rule of this server can be run by hand.</source>
        <translation>Không có quy tắc nào của máy chủ này chạy thủ công được.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Chạy</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Đang tải quy tắc…</translation>
    </message>
</context>
<context>
    <name>ScriptEditorPage</name>
    <message>
        <source>New script</source>
        <translation>Tập lệnh mới</translation>
    </message>
    <message>
        <source>The server does not know this script any more.</source>
        <translation>Máy chủ không còn biết tập lệnh này.</translation>
    </message>
    <message>
        <source>The server did not take the script.</source>
        <translation>Máy chủ không chấp nhận tập lệnh.</translation>
    </message>
    <message>
        <source>The server failed to store the script.</source>
        <translation>Máy chủ không lưu được tập lệnh.</translation>
    </message>
    <message>
        <source>The server has this version already.</source>
        <translation>Máy chủ đã có phiên bản này.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Chưa kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>Deploying…</source>
        <translation>Đang triển khai…</translation>
    </message>
    <message>
        <source>Deployed.</source>
        <translation>Đã triển khai.</translation>
    </message>
    <message>
        <source>The script could not be loaded. %1</source>
        <translation>Không tải được tập lệnh. %1</translation>
    </message>
    <message>
        <source>Name of the script</source>
        <translation>Tên tập lệnh</translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation>Triển khai</translation>
    </message>
    <message>
        <source>This is your autosaved version, which is not deployed yet.</source>
        <translation>Đây là phiên bản tự động lưu của bạn, chưa được triển khai.</translation>
    </message>
    <message>
        <source>Load the deployed version</source>
        <translation>Tải phiên bản đã triển khai</translation>
    </message>
    <message>
        <source>Replace your autosaved edits with the version deployed on the server? Your edits are lost.</source>
        <translation>Thay các chỉnh sửa tự động lưu bằng phiên bản đã triển khai trên máy chủ? Các chỉnh sửa của bạn sẽ bị mất.</translation>
    </message>
    <message>
        <source>Discard edits</source>
        <translation>Bỏ chỉnh sửa</translation>
    </message>
    <message>
        <source>Loading the script…</source>
        <translation>Đang tải tập lệnh…</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Kết quả chạy</translation>
    </message>
    <message>
        <source>The script&apos;s output shows here.</source>
        <translation>Kết quả của tập lệnh hiển thị tại đây.</translation>
    </message>
    <message>
        <source>Load the script</source>
        <translation>Tải tập lệnh</translation>
    </message>
    <message>
        <source>Add the script</source>
        <translation>Thêm tập lệnh</translation>
    </message>
    <message>
        <source>Rename the script</source>
        <translation>Đổi tên tập lệnh</translation>
    </message>
    <message>
        <source>Store the script</source>
        <translation>Lưu tập lệnh</translation>
    </message>
</context>
<context>
    <name>ScriptManager</name>
    <message>
        <source>The scripts could not be loaded.</source>
        <translation>Không thể tải các tập lệnh.</translation>
    </message>
</context>
<context>
    <name>ScriptsPage</name>
    <message>
        <source>Scripts</source>
        <translation>Tập lệnh</translation>
    </message>
    <message>
        <source>The server does not know this script.</source>
        <translation>Máy chủ không biết tập lệnh này.</translation>
    </message>
    <message>
        <source>The script is not valid.</source>
        <translation>Tập lệnh không hợp lệ.</translation>
    </message>
    <message>
        <source>The server failed.</source>
        <translation>Máy chủ gặp lỗi.</translation>
    </message>
    <message>
        <source>Search scripts</source>
        <translation>Tìm tập lệnh</translation>
    </message>
    <message>
        <source>New script</source>
        <translation>Tập lệnh mới</translation>
    </message>
    <message>
        <source>Loading scripts…</source>
        <translation>Đang tải tập lệnh…</translation>
    </message>
    <message>
        <source>No script matches the search.</source>
        <translation>Không có tập lệnh nào khớp với tìm kiếm.</translation>
    </message>
    <message>
        <source>This server has no scripts yet.</source>
        <translation>Máy chủ này chưa có tập lệnh nào.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation>Xóa tập lệnh</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? It stops running there.</source>
        <translation>Xóa “%1” khỏi máy chủ? Tập lệnh sẽ ngừng chạy trên đó.</translation>
    </message>
    <message>
        <source>Rename script</source>
        <translation>Đổi tên tập lệnh</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>SensorTile</name>
    <message>
        <source>Sensor not found</source>
        <translation>Không tìm thấy cảm biến</translation>
    </message>
</context>
<context>
    <name>ServerConfigurationPage</name>
    <message>
        <source>Server configuration</source>
        <translation>Cấu hình máy chủ</translation>
    </message>
    <message>
        <source>End the remote connection</source>
        <translation>Ngắt kết nối từ xa</translation>
    </message>
    <message>
        <source>Stop reaching this server through the remote proxy? Apps that connect from elsewhere lose the connection.</source>
        <translation>Ngừng truy cập máy chủ này qua proxy từ xa? Các ứng dụng kết nối từ nơi khác sẽ mất kết nối.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Tên máy chủ</translation>
    </message>
    <message>
        <source>Debug server</source>
        <translation>Máy chủ gỡ lỗi</translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation>Kết nối từ xa</translation>
    </message>
    <message>
        <source>Reachable through the remote proxy</source>
        <translation>Truy cập được qua proxy từ xa</translation>
    </message>
    <message>
        <source>Through %1, port %2, encrypted and with a login.</source>
        <translation>Qua %1, cổng %2, có mã hóa và yêu cầu đăng nhập.</translation>
    </message>
    <message>
        <source>This edition names no remote proxy.</source>
        <translation>Phiên bản này không chỉ định proxy từ xa nào.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>No TCP listener.</source>
        <translation>Không có điểm kết nối TCP.</translation>
    </message>
    <message>
        <source>WebSocket</source>
        <translation>WebSocket</translation>
    </message>
    <message>
        <source>No WebSocket listener.</source>
        <translation>Không có điểm kết nối WebSocket.</translation>
    </message>
    <message>
        <source>Web servers</source>
        <translation>Máy chủ web</translation>
    </message>
    <message>
        <source>No web server.</source>
        <translation>Không có máy chủ web.</translation>
    </message>
</context>
<context>
    <name>ServerDebugManager</name>
    <message>
        <source>The server&apos;s logging categories could not be loaded.</source>
        <translation>Không thể tải các danh mục ghi nhật ký của máy chủ.</translation>
    </message>
</context>
<context>
    <name>ServerLogPage</name>
    <message>
        <source>Server log</source>
        <translation>Nhật ký máy chủ</translation>
    </message>
    <message>
        <source>Search the entries loaded so far</source>
        <translation>Tìm trong các mục đã tải</translation>
    </message>
    <message>
        <source>No entry loaded so far matches the search.</source>
        <translation>Không có mục đã tải nào khớp với tìm kiếm.</translation>
    </message>
    <message>
        <source>The server has logged nothing yet.</source>
        <translation>Máy chủ chưa ghi nhật ký nào.</translation>
    </message>
    <message>
        <source>Loading the server&apos;s log…</source>
        <translation>Đang tải nhật ký của máy chủ…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Máy chủ này không cung cấp nhật ký của mình.</translation>
    </message>
</context>
<context>
    <name>ServerLoggingPage</name>
    <message>
        <source>Server logging</source>
        <translation>Ghi nhật ký máy chủ</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Nghiêm trọng</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Gỡ lỗi</translation>
    </message>
    <message>
        <source>Filter categories</source>
        <translation>Lọc danh mục</translation>
    </message>
    <message>
        <source>No category matches the filter.</source>
        <translation>Không có danh mục nào khớp với bộ lọc.</translation>
    </message>
    <message>
        <source>The server lists no logging categories.</source>
        <translation>Máy chủ không liệt kê danh mục nhật ký nào.</translation>
    </message>
    <message>
        <source>This server offers no logging categories to change from here.</source>
        <translation>Máy chủ này không cung cấp danh mục ghi nhật ký nào có thể thay đổi từ đây.</translation>
    </message>
</context>
<context>
    <name>ServerMainView</name>
    <message>
        <source>Server settings</source>
        <translation>Cài đặt máy chủ</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>Nhật ký máy chủ</translation>
    </message>
    <message>
        <source>Air conditioning</source>
        <translation>Điều hòa không khí</translation>
    </message>
    <message>
        <source>Charging reports</source>
        <translation>Báo cáo sạc</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>EV dashboard</source>
        <translation>Bảng điều khiển xe điện</translation>
    </message>
    <message>
        <source>RFID tags</source>
        <translation>Thẻ RFID</translation>
    </message>
    <message>
        <source>Gateway LAN</source>
        <translation>Mạng LAN của gateway</translation>
    </message>
    <message>
        <source>Main views…</source>
        <translation>Màn hình chính…</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Giao diện…</translation>
    </message>
    <message>
        <source>Leave this server</source>
        <translation>Rời máy chủ này</translation>
    </message>
    <message>
        <source>Connected again. Loading…</source>
        <translation>Đã kết nối lại. Đang tải…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Thử ngay</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Rời đi</translation>
    </message>
    <message>
        <source>Reconnected to %1 at %2 (was %3).</source>
        <translation>Đã kết nối lại với %1 tại %2 (trước đây là %3).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Đã kết nối tại %1</translation>
    </message>
</context>
<context>
    <name>ServerSettingsPage</name>
    <message>
        <source>Server settings</source>
        <translation>Cài đặt máy chủ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Mạng</translation>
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
        <translation>Cấu hình máy chủ</translation>
    </message>
    <message>
        <source>MQTT broker</source>
        <translation>Broker MQTT</translation>
    </message>
    <message>
        <source>Server logging</source>
        <translation>Ghi nhật ký máy chủ</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Công cụ nhà phát triển</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sao lưu</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Tập lệnh</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>There is nothing to set up on this server yet.</source>
        <translation>Chưa có gì để thiết lập trên máy chủ này.</translation>
    </message>
</context>
<context>
    <name>ServersDrawer</name>
    <message>
        <source>Servers</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Kết nối mới</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>Remove this server</source>
        <translation>Xóa máy chủ này</translation>
    </message>
    <message>
        <source>this connection</source>
        <translation>kết nối này</translation>
    </message>
    <message>
        <source>Add a server</source>
        <translation>Thêm máy chủ</translation>
    </message>
</context>
<context>
    <name>ServersPage</name>
    <message>
        <source>Connect to a server</source>
        <translation>Kết nối tới máy chủ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Tùy chọn khác</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Giao diện…</translation>
    </message>
    <message>
        <source>Enter an address like zintus://192.168.0.10:2222, ws://server:4444, host:port or tunnels://proxy:port?uuid=server-uuid.</source>
        <translation>Nhập địa chỉ dạng zintus://192.168.0.10:2222, ws://server:4444, host:port hoặc tunnels://proxy:port?uuid=server-uuid.</translation>
    </message>
    <message>
        <source>The server&apos;s uuid looks like 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</source>
        <translation>UUID của máy chủ có dạng 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</translation>
    </message>
    <message>
        <source>Enter the proxy&apos;s host name or IP address and its port.</source>
        <translation>Nhập tên máy chủ hoặc địa chỉ IP của proxy và cổng của proxy.</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Máy chủ</translation>
    </message>
    <message>
        <source>Searching this network for servers…</source>
        <translation>Đang tìm máy chủ trong mạng này…</translation>
    </message>
    <message>
        <source>Already open under Servers in the menu</source>
        <translation>Đã mở trong mục Máy chủ của menu</translation>
    </message>
    <message>
        <source>Found on this network</source>
        <translation>Tìm thấy trong mạng này</translation>
    </message>
    <message>
        <source>Not found on this network yet</source>
        <translation>Chưa tìm thấy trong mạng này</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Đã biết</translation>
    </message>
    <message>
        <source>Unnamed server</source>
        <translation>Máy chủ chưa đặt tên</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>An encrypted connection to this server exists</source>
        <translation>Đã có kết nối mã hóa tới máy chủ này</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Địa chỉ máy chủ</translation>
    </message>
    <message>
        <source>zintus://192.168.0.10:2222</source>
        <translation>zintus://192.168.0.10:2222</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>A zintu://, zintus://, ws:// or wss:// address, or a tunnel through a remote proxy as tunnels://proxy:port?uuid=server-uuid. A host alone connects encrypted (zintus://); without a port the server&apos;s usual one is taken (2222, or 4444 for ws:// and wss://).</source>
        <translation>Một địa chỉ zintu://, zintus://, ws:// hoặc wss://, hoặc một đường hầm qua proxy từ xa dạng tunnels://proxy:port?uuid=server-uuid. Nếu chỉ có tên máy chủ, kết nối sẽ được mã hóa (zintus://); nếu không có cổng, cổng thường dùng của máy chủ sẽ được dùng (2222, hoặc 4444 cho ws:// và wss://).</translation>
    </message>
    <message>
        <source>Set up a new server&apos;s Wi-Fi</source>
        <translation>Thiết lập Wi-Fi cho máy chủ mới</translation>
    </message>
    <message>
        <source>Through a remote proxy</source>
        <translation>Qua proxy từ xa</translation>
    </message>
    <message>
        <source>A remote proxy joins this device to a server that it cannot reach directly. The proxy sees the whole session: only the link to the proxy can be encrypted.</source>
        <translation>Proxy từ xa kết nối thiết bị này với một máy chủ mà thiết bị không truy cập trực tiếp được. Proxy thấy toàn bộ phiên: chỉ liên kết tới proxy là có thể được mã hóa.</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Địa chỉ proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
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
        <translation>UUID của máy chủ</translation>
    </message>
    <message>
        <source>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</source>
        <translation>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</translation>
    </message>
    <message>
        <source>Encrypted link to the proxy</source>
        <translation>Mã hóa liên kết tới proxy</translation>
    </message>
    <message>
        <source>Connect through the proxy</source>
        <translation>Kết nối qua proxy</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Set up the server</source>
        <translation>Thiết lập máy chủ</translation>
    </message>
    <message>
        <source>The server did not create the user (%1).</source>
        <translation>Máy chủ không tạo được người dùng (%1).</translation>
    </message>
    <message>
        <source>The user was created, but signing in failed.</source>
        <translation>Đã tạo người dùng nhưng đăng nhập không thành công.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Chào mừng</translation>
    </message>
    <message>
        <source>This server has no users yet. Create the first one; it can manage the server.</source>
        <translation>Máy chủ này chưa có người dùng nào. Hãy tạo người dùng đầu tiên; người dùng này có thể quản lý máy chủ.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Nhập lại mật khẩu</translation>
    </message>
    <message>
        <source>The passwords differ.</source>
        <translation>Mật khẩu không khớp.</translation>
    </message>
    <message>
        <source>Create user</source>
        <translation>Tạo người dùng</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Dùng nút trên máy chủ</translation>
    </message>
</context>
<context>
    <name>StateBarsChart</name>
    <message>
        <source>Loading…</source>
        <translation>Đang tải…</translation>
    </message>
</context>
<context>
    <name>StateTile</name>
    <message>
        <source>State not found</source>
        <translation>Không tìm thấy trạng thái</translation>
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
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>No mail service is set up in this program, so support requests cannot be sent from here.</source>
        <translation>Chương trình này chưa thiết lập dịch vụ thư nên không thể gửi yêu cầu hỗ trợ từ đây.</translation>
    </message>
    <message>
        <source>Your request went out. Support will answer by e-mail.</source>
        <translation>Đã gửi yêu cầu. Bộ phận hỗ trợ sẽ trả lời qua email.</translation>
    </message>
    <message>
        <source>Your request could not be sent. Please try again later.</source>
        <translation>Không gửi được yêu cầu. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>%1 support request</source>
        <translation>Yêu cầu hỗ trợ %1</translation>
    </message>
    <message>
        <source>Describe what happened. The app adds its version and the server&apos;s name, version and id.</source>
        <translation>Mô tả điều đã xảy ra. Ứng dụng sẽ thêm phiên bản của ứng dụng cùng tên, phiên bản và ID của máy chủ.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tên của bạn</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>Địa chỉ email của bạn</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Nội dung</translation>
    </message>
    <message>
        <source>Attach picture</source>
        <translation>Đính kèm ảnh</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
</context>
<context>
    <name>SystemController</name>
    <message>
        <source>The packages could not be loaded.</source>
        <translation>Không thể tải các gói.</translation>
    </message>
    <message>
        <source>The repositories could not be loaded.</source>
        <translation>Không thể tải các kho phần mềm.</translation>
    </message>
    <message>
        <source>What the server lets be managed from here could not be loaded.</source>
        <translation>Không thể tải những gì máy chủ cho phép quản lý từ đây.</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>the server could not do it.</source>
        <translation>máy chủ không thực hiện được.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Nguồn</translation>
    </message>
    <message>
        <source>This server cannot be restarted or switched off from here.</source>
        <translation>Không thể khởi động lại hoặc tắt máy chủ này từ đây.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Khởi động lại</translation>
    </message>
    <message>
        <source>Restart the server software? The server is away for a moment.</source>
        <translation>Khởi động lại phần mềm máy chủ? Máy chủ sẽ tạm thời không khả dụng.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Khởi động lại thiết bị</translation>
    </message>
    <message>
        <source>Reboot the server&apos;s device? It is away until it has started again.</source>
        <translation>Khởi động lại thiết bị chạy máy chủ? Máy chủ sẽ không khả dụng cho đến khi khởi động xong.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Tắt máy</translation>
    </message>
    <message>
        <source>Shut the server&apos;s device down? It stays off until someone switches it on.</source>
        <translation>Tắt thiết bị chạy máy chủ? Thiết bị sẽ tắt cho đến khi có người bật lại.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Khôi phục cài đặt gốc</translation>
    </message>
    <message>
        <source>Reset the server to its factory settings? Every thing, rule, user and setting on it is erased.</source>
        <translation>Khôi phục máy chủ về cài đặt gốc? Mọi thiết bị, quy tắc, người dùng và cài đặt trên máy chủ sẽ bị xóa.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Ngày và giờ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Đổi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>Search by city or offset, such as UTC+1</source>
        <translation>Tìm theo thành phố hoặc độ lệch, ví dụ UTC+1</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Đặt tự động</translation>
    </message>
    <message>
        <source>The server does not let its clock be set from here.</source>
        <translation>Máy chủ không cho phép đặt đồng hồ từ đây.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Không có thông tin</translation>
    </message>
    <message>
        <source>Set the server&apos;s clock</source>
        <translation>Đặt đồng hồ máy chủ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Đặt đồng hồ</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Năm</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Tháng</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Phút</translation>
    </message>
</context>
<context>
    <name>TagUidScanEntry</name>
    <message>
        <source>Cancel scan</source>
        <translation>Hủy quét</translation>
    </message>
    <message>
        <source>Scan tag</source>
        <translation>Quét thẻ</translation>
    </message>
</context>
<context>
    <name>TagsManager</name>
    <message>
        <source>The favourites, groups and planned waterings could not be loaded.</source>
        <translation>Không thể tải mục yêu thích, nhóm và các lần tưới đã lên lịch.</translation>
    </message>
</context>
<context>
    <name>TemplateRoadPage</name>
    <message>
        <source>A few more details</source>
        <translation>Thêm vài chi tiết</translation>
    </message>
    <message>
        <source>Any of them</source>
        <translation>Bất kỳ thiết bị nào</translation>
    </message>
    <message>
        <source>No thing can fill this part.</source>
        <translation>Không có thiết bị nào phù hợp với phần này.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Review the rule</source>
        <translation>Xem lại quy tắc</translation>
    </message>
</context>
<context>
    <name>TextStateChart</name>
    <message>
        <source>No data for this period</source>
        <translation>Không có dữ liệu cho khoảng thời gian này</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Đang tải…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Máy chủ này không cung cấp nhật ký của mình.</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <source>Theme</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>The theme is set by the program&apos;s command line.</source>
        <translation>Giao diện được đặt bởi dòng lệnh của chương trình.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>Theo hệ thống</translation>
    </message>
</context>
<context>
    <name>ThingDiscovery</name>
    <message>
        <source>The search for devices could not be completed.</source>
        <translation>Không thể hoàn tất việc tìm thiết bị.</translation>
    </message>
</context>
<context>
    <name>ThingEventList</name>
    <message>
        <source>Nothing logged yet.</source>
        <translation>Chưa ghi nhận gì.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Đang tải…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Máy chủ này không cung cấp nhật ký của mình.</translation>
    </message>
</context>
<context>
    <name>ThingHistoryPage</name>
    <message>
        <source>History of %1</source>
        <translation>Lịch sử của %1</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Biểu đồ</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Cột</translation>
    </message>
    <message>
        <source>Events and actions</source>
        <translation>Sự kiện và hành động</translation>
    </message>
    <message>
        <source>Shaded: not connected</source>
        <translation>Vùng tô màu: không kết nối</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 giờ</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 giờ</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 ngày</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Khoảng thời gian đã chọn</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Trước đó</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sau đó</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
</context>
<context>
    <name>ThingManager</name>
    <message>
        <source>The links between things could not be loaded.</source>
        <translation>Không thể tải các liên kết giữa các thiết bị.</translation>
    </message>
    <message>
        <source>The plugins could not be loaded.</source>
        <translation>Không thể tải các plugin.</translation>
    </message>
</context>
<context>
    <name>ThingPage</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Xóa khỏi mục yêu thích</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Thêm vào mục yêu thích</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Hành động</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Write NFC tag</source>
        <translation>Ghi thẻ NFC</translation>
    </message>
    <message>
        <source>Set…</source>
        <translation>Đặt…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Chạy</translation>
    </message>
    <message>
        <source>last at %1</source>
        <translation>lần cuối lúc %1</translation>
    </message>
    <message>
        <source>not seen yet</source>
        <translation>chưa thấy</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Đã ghi nhận</translation>
    </message>
    <message>
        <source>IO links</source>
        <translation>Liên kết IO</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Chưa liên kết</translation>
    </message>
    <message>
        <source>unknown thing</source>
        <translation>thiết bị không rõ</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Xóa liên kết</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Liên kết…</translation>
    </message>
    <message>
        <source>“%1” will no longer follow or drive the linked thing.</source>
        <translation>“%1” sẽ không còn theo hoặc điều khiển thiết bị được liên kết.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Quy tắc</translation>
    </message>
    <message>
        <source>No rule involves this thing.</source>
        <translation>Không có quy tắc nào liên quan đến thiết bị này.</translation>
    </message>
    <message>
        <source>New rule for this thing</source>
        <translation>Quy tắc mới cho thiết bị này</translation>
    </message>
    <message>
        <source>Logged by the server</source>
        <translation>Được máy chủ ghi nhận</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Trạng thái: %1</translation>
    </message>
    <message>
        <source>Event: %1</source>
        <translation>Sự kiện: %1</translation>
    </message>
    <message>
        <source>Action: %1</source>
        <translation>Hành động: %1</translation>
    </message>
    <message>
        <source>%1 (inverted)</source>
        <translation>%1 (đảo ngược)</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Đang tải quy tắc…</translation>
    </message>
    <message>
        <source>Loading favourites…</source>
        <translation>Đang tải mục yêu thích…</translation>
    </message>
    <message>
        <source>Loading IO links…</source>
        <translation>Đang tải các liên kết IO…</translation>
    </message>
</context>
<context>
    <name>ThingRoleEditor</name>
    <message>
        <source>A thing this server does not list</source>
        <translation>Một thiết bị mà máy chủ này không liệt kê</translation>
    </message>
    <message>
        <source>Remove from the zone</source>
        <translation>Xóa khỏi vùng</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>No other thing fits</source>
        <translation>Không có thiết bị khác phù hợp</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>ThingSettingsPage</name>
    <message>
        <source>Thing settings</source>
        <translation>Cài đặt thiết bị</translation>
    </message>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>Mất kết nối tới máy chủ. Trang này sẽ đóng.</translation>
    </message>
    <message>
        <source>The thing is no longer there. This page closes.</source>
        <translation>Thiết bị không còn nữa. Trang này sẽ đóng.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>Áp dụng cài đặt</translation>
    </message>
    <message>
        <source>Set up again</source>
        <translation>Thiết lập lại</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Thiết lập</translation>
    </message>
    <message>
        <source>Set the thing up again with new parameters, or remove it from the server.</source>
        <translation>Thiết lập lại thiết bị với tham số mới, hoặc xóa thiết bị khỏi máy chủ.</translation>
    </message>
    <message>
        <source>Remove thing</source>
        <translation>Xóa thiết bị</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>Xóa “%1” khỏi máy chủ?</translation>
    </message>
</context>
<context>
    <name>ThingTagsMenu</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Xóa khỏi mục yêu thích</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Thêm vào mục yêu thích</translation>
    </message>
    <message>
        <source>Remove from “%1”</source>
        <translation>Xóa khỏi “%1”</translation>
    </message>
    <message>
        <source>Add to “%1”</source>
        <translation>Thêm vào “%1”</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Nhóm mới…</translation>
    </message>
    <message>
        <source>Loading favourites and groups…</source>
        <translation>Đang tải mục yêu thích và nhóm…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Hỏi lại</translation>
    </message>
</context>
<context>
    <name>ThingTile</name>
    <message>
        <source>Thing not found</source>
        <translation>Không tìm thấy thiết bị</translation>
    </message>
</context>
<context>
    <name>ThingsPage</name>
    <message>
        <source>Search things</source>
        <translation>Tìm thiết bị</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Pin yếu</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Thiết lập thất bại</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Loading things…</source>
        <translation>Đang tải thiết bị…</translation>
    </message>
    <message>
        <source>No thing matches the search and the filters.</source>
        <translation>Không có thiết bị nào khớp với tìm kiếm và bộ lọc.</translation>
    </message>
    <message>
        <source>This server has no things yet.</source>
        <translation>Máy chủ này chưa có thiết bị nào.</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Thêm thiết bị</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s)</source>
        <translation>
            <numerusform>%n thiết bị</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileWizardPage</name>
    <message>
        <source>Add tile</source>
        <translation>Thêm ô</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Opens a thing&apos;s page</source>
        <translation>Mở trang của một thiết bị</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>A grid of further tiles</source>
        <translation>Lưới gồm các ô khác</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Đồ thị</translation>
    </message>
    <message>
        <source>A state&apos;s values over the last day</source>
        <translation>Giá trị của một trạng thái trong ngày qua</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Cảnh</translation>
    </message>
    <message>
        <source>Runs a rule&apos;s actions</source>
        <translation>Chạy các hành động của một quy tắc</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Trang web</translation>
    </message>
    <message>
        <source>A web address</source>
        <translation>Một địa chỉ web</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>One value of a thing</source>
        <translation>Một giá trị của thiết bị</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Cảm biến</translation>
    </message>
    <message>
        <source>A sensor&apos;s values</source>
        <translation>Các giá trị của cảm biến</translation>
    </message>
    <message>
        <source>Other kind</source>
        <translation>Loại khác</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Chọn thiết bị</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Chọn trạng thái</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Tên thư mục</translation>
    </message>
    <message>
        <source>Choose a scene</source>
        <translation>Chọn cảnh</translation>
    </message>
    <message>
        <source>No rule can be run by hand</source>
        <translation>Không có quy tắc nào chạy thủ công được</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Biểu tượng</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Xanh lá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Xanh dương</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Cam</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Đỏ</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Tím</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Cột</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Hàng</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Tương tác</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>TimeItemDialog</name>
    <message>
        <source>Time span</source>
        <translation>Khoảng thời gian</translation>
    </message>
    <message>
        <source>Point in time</source>
        <translation>Mốc thời gian</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Bắt đầu lúc</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Lúc</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Chọn thời gian</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Phút</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Lặp lại</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Không bao giờ</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Mỗi giờ</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Hằng ngày</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Hằng tuần</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Hằng tháng</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Hằng năm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
        <translation>Không có: không có chủ đề nào cho đến khi được thêm tại đây.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Topic filter, for example home/#</source>
        <translation>Bộ lọc chủ đề, ví dụ home/#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>TransfersManager</name>
    <message>
        <source>The server stopped answering the transfer.</source>
        <translation>Máy chủ ngừng phản hồi quá trình truyền.</translation>
    </message>
    <message>
        <source>Invalid download target.</source>
        <translation>Đích tải xuống không hợp lệ.</translation>
    </message>
    <message>
        <source>Could not create the selected download directory.</source>
        <translation>Không tạo được thư mục tải xuống đã chọn.</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Đang chuẩn bị tải xuống...</translation>
    </message>
    <message>
        <source>Invalid upload source.</source>
        <translation>Nguồn tải lên không hợp lệ.</translation>
    </message>
    <message>
        <source>The selected upload file could not be opened.</source>
        <translation>Không mở được tệp tải lên đã chọn.</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Đang chuẩn bị tải lên...</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Đã hủy quá trình truyền.</translation>
    </message>
    <message>
        <source>The server rejected the download request.</source>
        <translation>Máy chủ từ chối yêu cầu tải xuống.</translation>
    </message>
    <message>
        <source>The server did not tell the size of the download.</source>
        <translation>Máy chủ không cho biết dung lượng tải xuống.</translation>
    </message>
    <message>
        <source>There is not enough free space for the download: it needs %1, and %2 are free.</source>
        <translation>Không đủ dung lượng trống để tải xuống: cần %1, còn trống %2.</translation>
    </message>
    <message>
        <source>The server rejected the upload request.</source>
        <translation>Máy chủ từ chối yêu cầu tải lên.</translation>
    </message>
    <message>
        <source>Failed to prepare the backup restore upload: %1</source>
        <translation>Không chuẩn bị được việc tải lên để khôi phục bản sao lưu: %1</translation>
    </message>
    <message>
        <source>Could not open the selected upload file.</source>
        <translation>Không mở được tệp tải lên đã chọn.</translation>
    </message>
    <message>
        <source>The server connection was lost.</source>
        <translation>Mất kết nối tới máy chủ.</translation>
    </message>
    <message>
        <source>Another transfer is already running.</source>
        <translation>Đang có một quá trình truyền khác.</translation>
    </message>
    <message>
        <source>Not connected to a zintu server.</source>
        <translation>Chưa kết nối tới máy chủ zintu.</translation>
    </message>
    <message>
        <source>The current connection does not support file transfers.</source>
        <translation>Kết nối hiện tại không hỗ trợ truyền tệp.</translation>
    </message>
    <message>
        <source>Could not open the transfer connection.</source>
        <translation>Không mở được kết nối truyền.</translation>
    </message>
    <message>
        <source>Connecting transfer...</source>
        <translation>Đang kết nối để truyền...</translation>
    </message>
    <message>
        <source>The transfer connection was closed unexpectedly.</source>
        <translation>Kết nối truyền bị đóng bất ngờ.</translation>
    </message>
    <message>
        <source>The transfer connection reported an error.</source>
        <translation>Kết nối truyền báo lỗi.</translation>
    </message>
    <message>
        <source>The transfer connection could not be secured.</source>
        <translation>Không bảo mật được kết nối truyền.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>Truyền không thành công.</translation>
    </message>
    <message>
        <source>The server sent a reply that no transfer command waits for.</source>
        <translation>Máy chủ gửi một phản hồi mà không lệnh truyền nào đang chờ.</translation>
    </message>
    <message>
        <source>Transfer connection is not available.</source>
        <translation>Kết nối truyền không khả dụng.</translation>
    </message>
    <message>
        <source>The server returned an unexpected transfer direction.</source>
        <translation>Máy chủ trả về hướng truyền không mong đợi.</translation>
    </message>
    <message>
        <source>Upload source is not available.</source>
        <translation>Nguồn tải lên không khả dụng.</translation>
    </message>
    <message>
        <source>Could not resume the upload file.</source>
        <translation>Không tiếp tục tải lên tệp được.</translation>
    </message>
    <message>
        <source>Resuming downloads is not supported yet.</source>
        <translation>Chưa hỗ trợ tiếp tục tải xuống.</translation>
    </message>
    <message>
        <source>The download does not match the announced size.</source>
        <translation>Dữ liệu tải xuống không khớp với dung lượng đã báo.</translation>
    </message>
    <message>
        <source>Could not open the selected download target.</source>
        <translation>Không mở được đích tải xuống đã chọn.</translation>
    </message>
    <message>
        <source>Download target is not available.</source>
        <translation>Đích tải xuống không khả dụng.</translation>
    </message>
    <message>
        <source>The server returned invalid download data.</source>
        <translation>Máy chủ trả về dữ liệu tải xuống không hợp lệ.</translation>
    </message>
    <message>
        <source>Could not write the downloaded data.</source>
        <translation>Không ghi được dữ liệu đã tải xuống.</translation>
    </message>
    <message>
        <source>The server returned an empty download chunk.</source>
        <translation>Máy chủ trả về một phần dữ liệu tải xuống trống.</translation>
    </message>
    <message>
        <source>The server did not confirm the uploaded data.</source>
        <translation>Máy chủ không xác nhận dữ liệu đã tải lên.</translation>
    </message>
    <message>
        <source>Failed to read the upload file.</source>
        <translation>Không đọc được tệp tải lên.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Đang tải lên %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Đang tải xuống %1</translation>
    </message>
    <message>
        <source>Uploading %1 (%2%)</source>
        <translation>Đang tải lên %1 (%2%)</translation>
    </message>
    <message>
        <source>Downloading %1 (%2%)</source>
        <translation>Đang tải xuống %1 (%2%)</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>%1 %2 (new)</source>
        <translation>%1 %2 (mới)</translation>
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
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>máy chủ</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>The check could not be sent: the server is not connected.</source>
        <translation>Chưa gửi được yêu cầu kiểm tra: máy chủ chưa kết nối.</translation>
    </message>
    <message>
        <source>The server restarts while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>Máy chủ sẽ khởi động lại trong khi cài đặt: ứng dụng sẽ mất kết nối một lúc, và việc sạc có thể tạm dừng cho đến khi máy chủ hoạt động trở lại.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup”.</source>
        <translation>Máy chủ chưa có bản sao lưu gần đây? Hãy hủy và tạo một bản trước bằng “Tạo bản sao lưu”.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Install updates</source>
        <translation>Cài bản cập nhật</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>Chưa gửi được yêu cầu cài đặt: máy chủ chưa kết nối.</translation>
    </message>
    <message>
        <source>Make a backup</source>
        <translation>Tạo bản sao lưu</translation>
    </message>
    <message>
        <source>The backup could not be asked for: the server is not connected.</source>
        <translation>Chưa gửi được yêu cầu sao lưu: máy chủ chưa kết nối.</translation>
    </message>
    <message>
        <source>The server could not look for updates.</source>
        <translation>Máy chủ không tìm được bản cập nhật.</translation>
    </message>
    <message>
        <source>The server did not start the installation.</source>
        <translation>Máy chủ không bắt đầu cài đặt.</translation>
    </message>
    <message>
        <source>The backup was not made: %1</source>
        <translation>Chưa tạo được bản sao lưu: %1</translation>
    </message>
    <message>
        <source>Failure adding repository.</source>
        <translation>Không thêm được kho phần mềm.</translation>
    </message>
    <message>
        <source>This server does not manage its updates.</source>
        <translation>Máy chủ này không tự quản lý việc cập nhật.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Installing updates… %1 %</source>
        <translation>Đang cài bản cập nhật… %1 %</translation>
    </message>
    <message>
        <source>Installing updates…</source>
        <translation>Đang cài bản cập nhật…</translation>
    </message>
    <message>
        <source>Looking for updates…</source>
        <translation>Đang tìm bản cập nhật…</translation>
    </message>
    <message>
        <source>The server is up to date.</source>
        <translation>Máy chủ đã được cập nhật mới nhất.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Cập nhật tất cả</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Đang kiểm tra cập nhật…</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Mọi thứ đều đã mới nhất.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>The server has not told its version yet.</source>
        <translation>Máy chủ chưa cho biết phiên bản.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Đã cài đặt</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Có sẵn</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Gói</translation>
    </message>
    <message>
        <source>Search packages</source>
        <translation>Tìm gói</translation>
    </message>
    <message>
        <source>Updates only</source>
        <translation>Chỉ bản cập nhật</translation>
    </message>
    <message>
        <source>No package matches the search.</source>
        <translation>Không có gói nào khớp với tìm kiếm.</translation>
    </message>
    <message>
        <source>No package has an update.</source>
        <translation>Không có gói nào có bản cập nhật.</translation>
    </message>
    <message>
        <source>The server lists no packages.</source>
        <translation>Máy chủ không liệt kê gói nào.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Chưa cài đặt</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Kho phần mềm</translation>
    </message>
    <message>
        <source>The server lists no repositories.</source>
        <translation>Máy chủ không liệt kê kho phần mềm nào.</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Dùng %1</translation>
    </message>
    <message>
        <source>Stop using %1</source>
        <translation>Ngừng dùng %1</translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s) on %1?</source>
        <translation>
            <numerusform>Cài %n bản cập nhật trên %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s)?</source>
        <translation>
            <numerusform>Cài %n bản cập nhật?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) available.</source>
        <translation>
            <numerusform>Có %n bản cập nhật.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s)</source>
        <translation>
            <numerusform>%n bản cập nhật</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Đang tải…</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>New account</source>
        <translation>Tài khoản mới</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Tài khoản %1</translation>
    </message>
    <message>
        <source>Create %1</source>
        <translation>Tạo %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Đổi %1</translation>
    </message>
    <message>
        <source>Permissions of %1</source>
        <translation>Quyền của %1</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Tên người dùng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Tên hiển thị</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Được phép</translation>
    </message>
    <message>
        <source>Administer the server</source>
        <translation>Quản trị máy chủ</translation>
    </message>
    <message>
        <source>Control things</source>
        <translation>Điều khiển thiết bị</translation>
    </message>
    <message>
        <source>Set up things</source>
        <translation>Thiết lập thiết bị</translation>
    </message>
    <message>
        <source>Reach all things</source>
        <translation>Truy cập mọi thiết bị</translation>
    </message>
    <message>
        <source>Run rules</source>
        <translation>Chạy quy tắc</translation>
    </message>
    <message>
        <source>Set up rules</source>
        <translation>Thiết lập quy tắc</translation>
    </message>
    <message>
        <source>Things this account reaches</source>
        <translation>Thiết bị tài khoản này truy cập được</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Change your own permissions</source>
        <translation>Thay đổi quyền của chính bạn</translation>
    </message>
    <message>
        <source>Pages and controls that your new permissions do not allow disappear at once, and only an administrator can give them back.</source>
        <translation>Các trang và nút điều khiển mà quyền mới của bạn không cho phép sẽ biến mất ngay, và chỉ quản trị viên mới có thể cấp lại.</translation>
    </message>
    <message>
        <source>Change my permissions</source>
        <translation>Thay đổi quyền của tôi</translation>
    </message>
    <message>
        <source>Search things</source>
        <translation>Tìm thiết bị</translation>
    </message>
</context>
<context>
    <name>UserManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>Không thể tải các tài khoản.</translation>
    </message>
    <message>
        <source>Your account&apos;s details could not be loaded.</source>
        <translation>Không thể tải thông tin tài khoản của bạn.</translation>
    </message>
    <message>
        <source>The signed-in devices could not be loaded.</source>
        <translation>Không thể tải các thiết bị đã đăng nhập.</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Administrator</source>
        <translation>Quản trị viên</translation>
    </message>
    <message>
        <source>configures things</source>
        <translation>cấu hình thiết bị</translation>
    </message>
    <message>
        <source>controls things</source>
        <translation>điều khiển thiết bị</translation>
    </message>
    <message>
        <source>all things</source>
        <translation>mọi thiết bị</translation>
    </message>
    <message>
        <source>configures rules</source>
        <translation>cấu hình quy tắc</translation>
    </message>
    <message>
        <source>runs rules</source>
        <translation>chạy quy tắc</translation>
    </message>
    <message>
        <source>No permissions</source>
        <translation>Không có quyền</translation>
    </message>
    <message>
        <source>The server could not store “%1”. Try again later.</source>
        <translation>Máy chủ không lưu được “%1”. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>The server does not accept this user name: “%1”.</source>
        <translation>Máy chủ không chấp nhận tên người dùng này: “%1”.</translation>
    </message>
    <message>
        <source>“%1” failed: an account with this name exists already.</source>
        <translation>“%1” thất bại: đã có tài khoản với tên này.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>Máy chủ không chấp nhận mật khẩu này. Hãy chọn mật khẩu dài hơn hoặc mạnh hơn.</translation>
    </message>
    <message>
        <source>“%1” failed: the server no longer knows this device.</source>
        <translation>“%1” thất bại: máy chủ không còn biết thiết bị này.</translation>
    </message>
    <message>
        <source>You are not allowed to do this: “%1”.</source>
        <translation>Bạn không được phép thực hiện việc này: “%1”.</translation>
    </message>
    <message>
        <source>“%1” failed: the server does not accept this combination of permissions.</source>
        <translation>“%1” thất bại: máy chủ không chấp nhận tổ hợp quyền này.</translation>
    </message>
    <message>
        <source>The server refused “%1” for a reason this program does not know.</source>
        <translation>Máy chủ từ chối “%1” vì một lý do mà chương trình không biết.</translation>
    </message>
    <message numerus="yes">
        <source>reaches %n thing(s)</source>
        <translation>
            <numerusform>truy cập %n thiết bị</numerusform>
        </translation>
    </message>
    <message>
        <source>No other account may administer the server. Without this right nobody could give it back: give it to another account first.</source>
        <translation>Không có tài khoản nào khác được quản trị máy chủ. Nếu thiếu quyền này, không ai có thể cấp lại: hãy cấp quyền cho một tài khoản khác trước.</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation>Người dùng</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Tài khoản của bạn</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Đổi mật khẩu</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Search by name, user name or e-mail</source>
        <translation>Tìm theo tên, tên người dùng hoặc email</translation>
    </message>
    <message>
        <source>No account matches the search.</source>
        <translation>Không có tài khoản nào khớp với tìm kiếm.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Xóa tài khoản</translation>
    </message>
    <message>
        <source>Remove the account “%1”? Its devices are signed out.</source>
        <translation>Xóa tài khoản “%1”? Các thiết bị của tài khoản này sẽ bị đăng xuất.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Thêm tài khoản</translation>
    </message>
    <message>
        <source>Signed-in devices</source>
        <translation>Thiết bị đã đăng nhập</translation>
    </message>
    <message>
        <source>No device is signed in with a token.</source>
        <translation>Không có thiết bị nào đăng nhập bằng token.</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <translation>%1 · từ %2</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>Sign “%1” out? It has to sign in again.</source>
        <translation>Đăng xuất “%1”? Thiết bị này sẽ phải đăng nhập lại.</translation>
    </message>
    <message>
        <source>Sign out %1</source>
        <translation>Đăng xuất %1</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Nhập lại mật khẩu mới</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Hai mật khẩu không khớp.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Đổi</translation>
    </message>
    <message>
        <source>No device of yours is listed as signed in.</source>
        <translation>Không có thiết bị nào của bạn được liệt kê là đã đăng nhập.</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>min</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Bộ sạc</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Đồng hồ đo</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Đèn</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Bộ điều nhiệt</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Sưởi</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Cảm biến</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Thời tiết</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Xe</translation>
    </message>
    <message>
        <source>Sockets</source>
        <translation>Ổ cắm</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Rèm và cửa</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Nút bấm</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Đa phương tiện</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Cổng nối</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>The thing no longer exists.</source>
        <translation>Thiết bị không còn tồn tại.</translation>
    </message>
    <message>
        <source>The thing does not know this action.</source>
        <translation>Thiết bị không biết hành động này.</translation>
    </message>
    <message>
        <source>A value is missing.</source>
        <translation>Thiếu một giá trị.</translation>
    </message>
    <message>
        <source>A value is not valid.</source>
        <translation>Một giá trị không hợp lệ.</translation>
    </message>
    <message>
        <source>The device is not reachable.</source>
        <translation>Không truy cập được thiết bị.</translation>
    </message>
    <message>
        <source>The device reported a failure.</source>
        <translation>Thiết bị báo lỗi.</translation>
    </message>
    <message>
        <source>The device refused the login.</source>
        <translation>Thiết bị từ chối đăng nhập.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Thiết bị không phản hồi kịp thời.</translation>
    </message>
    <message>
        <source>The action failed (error %1).</source>
        <translation>Hành động thất bại (lỗi %1).</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Đã cập nhật</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Có bản cập nhật</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Đang cập nhật</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Không hoạt động</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Đang sạc</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Đang xả</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Thủ công</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Đang mở</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Đã đóng</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Đang phát</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a span of time in two units</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n ngày</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n giờ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n giây</numerusform>
        </translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Tưới cây</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Thông gió</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Robot dọn dẹp</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Bộ kích hoạt</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Máy quét</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Đầu đọc vân tay</translation>
    </message>
</context>
<context>
    <name>WebSocketDialer</name>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request</source>
        <translation>Địa chỉ của máy chủ đã trả lời yêu cầu WebSocket bằng %1</translation>
    </message>
</context>
<context>
    <name>WebTile</name>
    <message>
        <source>Not a web address; this tile does not open it.</source>
        <translation>Không phải địa chỉ web; ô này không mở địa chỉ đó.</translation>
    </message>
    <message>
        <source>The page could not be loaded. Tap to try again.</source>
        <translation>Không tải được trang. Chạm để thử lại.</translation>
    </message>
    <message>
        <source>Not opened: the page went on to an address that is no web page.</source>
        <translation>Không mở: trang đã chuyển tới một địa chỉ không phải trang web.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Mở trong trình duyệt</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Mở trong trình duyệt</translation>
    </message>
    <message>
        <source>From the server&apos;s dashboard; not loaded yet. Tap to load this page.</source>
        <translation>Từ bảng điều khiển của máy chủ; chưa được tải. Chạm để tải trang này.</translation>
    </message>
    <message>
        <source>The page went on to this address, which is not allowed yet. Tap to load it.</source>
        <translation>Trang muốn chuyển tới địa chỉ này, địa chỉ này chưa được cho phép. Chạm để tải.</translation>
    </message>
</context>
<context>
    <name>WeekScheduleEditor</name>
    <message>
        <source>Schedule of %1</source>
        <translation>Lịch của %1</translation>
    </message>
    <message>
        <source>Save the schedule</source>
        <translation>Lưu lịch</translation>
    </message>
    <message>
        <source>The schedule was not sent: there is no connection, or a day with periods this program cannot show was changed.</source>
        <translation>Chưa gửi lịch: không có kết nối, hoặc đã thay đổi một ngày có các khoảng thời gian mà chương trình không hiển thị được.</translation>
    </message>
    <message>
        <source>Add a period</source>
        <translation>Thêm khoảng thời gian</translation>
    </message>
    <message>
        <source>This day holds periods this program cannot show; they are kept as they are.</source>
        <translation>Ngày này có các khoảng thời gian mà chương trình không hiển thị được; chúng được giữ nguyên.</translation>
    </message>
    <message>
        <source>Period on %1</source>
        <translation>Khoảng thời gian vào %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Đến</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Bỏ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Save the schedule?</source>
        <translation>Lưu lịch?</translation>
    </message>
    <message>
        <source>The schedule has changes that are not saved.</source>
        <translation>Lịch có thay đổi chưa được lưu.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Bỏ thay đổi</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ở lại</translation>
    </message>
</context>
<context>
    <name>WifiPasswordDialog</name>
    <message>
        <source>Open the access point %1</source>
        <translation>Mở điểm truy cập %1</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Kết nối %1</translation>
    </message>
    <message>
        <source>The request could not be sent: the server is not connected.</source>
        <translation>Chưa gửi được yêu cầu: máy chủ chưa kết nối.</translation>
    </message>
    <message>
        <source>Open an access point</source>
        <translation>Mở điểm truy cập</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>Kết nối “%1”</translation>
    </message>
    <message>
        <source>Join a hidden network</source>
        <translation>Kết nối mạng ẩn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Tên mạng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to open the access point. If this app reaches the server over that network, it loses the server until you join the access point.</source>
        <translation>Máy chủ sẽ rời mạng Wi-Fi hiện tại để mở điểm truy cập. Nếu ứng dụng truy cập máy chủ qua mạng đó, ứng dụng sẽ mất kết nối tới máy chủ cho đến khi bạn kết nối vào điểm truy cập.</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to join this one. If this app reaches the server over Wi-Fi, it may lose the server; if the new network cannot be joined, someone may need to be at the device.</source>
        <translation>Máy chủ sẽ rời mạng Wi-Fi hiện tại để kết nối mạng này. Nếu ứng dụng truy cập máy chủ qua Wi-Fi, ứng dụng có thể mất kết nối tới máy chủ; nếu không kết nối được mạng mới, có thể cần người có mặt tại thiết bị.</translation>
    </message>
</context>
<context>
    <name>WiredDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>Chưa gửi được “%1”: máy chủ chưa kết nối.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>Ngắt kết nối %1?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>Máy chủ sẽ mất kết nối trên %1. Nếu ứng dụng truy cập máy chủ qua đó, ứng dụng sẽ mất kết nối tới máy chủ, và có thể cần người có mặt tại thiết bị để kết nối lại.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>If this app reaches the server through %1, it may lose the server, and someone may have to be at the device to set it right.</source>
        <translation>Nếu ứng dụng truy cập máy chủ qua %1, ứng dụng có thể mất kết nối tới máy chủ, và có thể cần người có mặt tại thiết bị để sửa lại.</translation>
    </message>
    <message>
        <source>Cable plugged in</source>
        <translation>Đã cắm cáp</translation>
    </message>
    <message>
        <source>No cable</source>
        <translation>Không có cáp</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Connect %1 automatically?</source>
        <translation>Tự động kết nối %1?</translation>
    </message>
    <message>
        <source>Connect automatically</source>
        <translation>Tự động kết nối</translation>
    </message>
    <message>
        <source>%1 takes the address its network hands out, which may differ from the one it has now.</source>
        <translation>%1 sẽ nhận địa chỉ do mạng cấp, địa chỉ này có thể khác địa chỉ hiện tại.</translation>
    </message>
    <message>
        <source>Manual…</source>
        <translation>Thủ công…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message>
        <source>Share %1?</source>
        <translation>Chia sẻ %1?</translation>
    </message>
    <message>
        <source>%1 stops being a client of its network and hands out addresses of the server&apos;s own to the devices on it.</source>
        <translation>%1 sẽ không còn là máy khách của mạng và sẽ cấp địa chỉ riêng của máy chủ cho các thiết bị trên đó.</translation>
    </message>
</context>
<context>
    <name>WirelessConnectedPage</name>
    <message>
        <source>Connected</source>
        <translation>Đã kết nối</translation>
    </message>
    <message>
        <source>The server is on the network</source>
        <translation>Máy chủ đã vào mạng</translation>
    </message>
    <message>
        <source>It joined “%1” and has the address %2.</source>
        <translation>Máy chủ đã kết nối “%1” và có địa chỉ %2.</translation>
    </message>
    <message>
        <source>Looking for the server at %1 on this network…</source>
        <translation>Đang tìm máy chủ tại %1 trong mạng này…</translation>
    </message>
</context>
<context>
    <name>WirelessDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>Chưa gửi được “%1”: máy chủ chưa kết nối.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>Ngắt kết nối %1?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>Máy chủ sẽ mất kết nối trên %1. Nếu ứng dụng truy cập máy chủ qua đó, ứng dụng sẽ mất kết nối tới máy chủ, và có thể cần người có mặt tại thiết bị để kết nối lại.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Search networks</source>
        <translation>Tìm mạng</translation>
    </message>
    <message>
        <source>Open an access point…</source>
        <translation>Mở điểm truy cập…</translation>
    </message>
    <message>
        <source>No networks found yet. Search to see the networks around the server.</source>
        <translation>Chưa tìm thấy mạng nào. Hãy tìm để xem các mạng quanh máy chủ.</translation>
    </message>
    <message>
        <source>Hidden network</source>
        <translation>Mạng ẩn</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Đang tìm mạng…</translation>
    </message>
</context>
<context>
    <name>WirelessDevicesPage</name>
    <message>
        <source>Wireless setup</source>
        <translation>Thiết lập không dây</translation>
    </message>
    <message>
        <source>Set up a new server</source>
        <translation>Thiết lập máy chủ mới</translation>
    </message>
    <message>
        <source>A new server has no network yet. Switch it on near this device: it is found over Bluetooth, then it joins your Wi-Fi.</source>
        <translation>Máy chủ mới chưa có mạng. Hãy bật máy chủ gần thiết bị này: máy chủ sẽ được tìm thấy qua Bluetooth, rồi kết nối vào Wi-Fi của bạn.</translation>
    </message>
    <message>
        <source>This device has no Bluetooth adapter that can be used. Setting up a new server&apos;s Wi-Fi needs Bluetooth.</source>
        <translation>Thiết bị này không có bộ Bluetooth dùng được. Cần Bluetooth để thiết lập Wi-Fi cho máy chủ mới.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off.</source>
        <translation>Bluetooth đang tắt.</translation>
    </message>
    <message>
        <source>Switch Bluetooth on</source>
        <translation>Bật Bluetooth</translation>
    </message>
    <message>
        <source>Location services are off. This system searches for Bluetooth devices only while they are on.</source>
        <translation>Dịch vụ vị trí đang tắt. Hệ thống này chỉ tìm thiết bị Bluetooth khi dịch vụ vị trí bật.</translation>
    </message>
    <message>
        <source>Searching for devices in set-up mode…</source>
        <translation>Đang tìm thiết bị ở chế độ thiết lập…</translation>
    </message>
    <message>
        <source>Devices in set-up mode</source>
        <translation>Thiết bị ở chế độ thiết lập</translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation>Thiết bị chưa đặt tên</translation>
    </message>
</context>
<context>
    <name>WirelessErrorPage</name>
    <message>
        <source>Bluetooth error</source>
        <translation>Lỗi Bluetooth</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Đã xảy ra lỗi</translation>
    </message>
    <message>
        <source>An error happened in the Bluetooth connection. Please try again.</source>
        <translation>Đã xảy ra lỗi trong kết nối Bluetooth. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Back to the devices</source>
        <translation>Quay lại danh sách thiết bị</translation>
    </message>
</context>
<context>
    <name>WirelessLinkPage</name>
    <message>
        <source>Connecting to the device</source>
        <translation>Đang kết nối tới thiết bị</translation>
    </message>
    <message>
        <source>Connecting over Bluetooth</source>
        <translation>Đang kết nối qua Bluetooth</translation>
    </message>
    <message>
        <source>Connecting to the device…</source>
        <translation>Đang kết nối tới thiết bị…</translation>
    </message>
    <message>
        <source>Reading the device and the networks it sees…</source>
        <translation>Đang đọc thông tin thiết bị và các mạng mà thiết bị thấy…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>WirelessNetworksPage</name>
    <message>
        <source>Choose a Wi-Fi network</source>
        <translation>Chọn mạng Wi-Fi</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Phần mềm</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Phần cứng</translation>
    </message>
    <message>
        <source>The device is on “%1” at %2.</source>
        <translation>Thiết bị đang ở “%1” với địa chỉ %2.</translation>
    </message>
    <message>
        <source>Connect to this server</source>
        <translation>Kết nối tới máy chủ này</translation>
    </message>
    <message>
        <source>Wi-Fi networks the device sees</source>
        <translation>Các mạng Wi-Fi thiết bị thấy</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Đang tìm mạng…</translation>
    </message>
    <message>
        <source>Hidden WiFi</source>
        <translation>Wi-Fi ẩn</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Tìm lại</translation>
    </message>
</context>
<context>
    <name>WirelessPasswordPage</name>
    <message>
        <source>Hidden WiFi</source>
        <translation>Wi-Fi ẩn</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>Kết nối “%1”</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Tên mạng</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>The password goes to the device over Bluetooth.</source>
        <translation>Mật khẩu được gửi tới thiết bị qua Bluetooth.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Kết nối</translation>
    </message>
</context>
<context>
    <name>WirelessSetupView</name>
    <message>
        <source>The device reported that this Wi-Fi step failed. Please try again.</source>
        <translation>Thiết bị báo bước Wi-Fi này thất bại. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>The device could not join “%1”. Check the password and try again.</source>
        <translation>Thiết bị không kết nối được “%1”. Hãy kiểm tra mật khẩu và thử lại.</translation>
    </message>
    <message>
        <source>The device could not join the network.</source>
        <translation>Thiết bị không kết nối được mạng.</translation>
    </message>
</context>
<context>
    <name>ZWaveAddNetworkPage</name>
    <message>
        <source>Add a Z-Wave network</source>
        <translation>Thêm mạng Z-Wave</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Thêm mạng</translation>
    </message>
    <message>
        <source>Serial port of the controller</source>
        <translation>Cổng nối tiếp của bộ điều khiển</translation>
    </message>
    <message>
        <source>The server offers no serial port for a Z-Wave controller.</source>
        <translation>Máy chủ không có cổng nối tiếp nào cho bộ điều khiển Z-Wave.</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Đang thêm…</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Máy chủ này không liệt kê các cổng nối tiếp của mình.</translation>
    </message>
</context>
<context>
    <name>ZWaveManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>Không thể tải các cổng nối tiếp của máy chủ.</translation>
    </message>
    <message>
        <source>The Z-Wave networks could not be loaded.</source>
        <translation>Không thể tải các mạng Z-Wave.</translation>
    </message>
    <message>
        <source>The devices of this Z-Wave network could not be loaded.</source>
        <translation>Không thể tải các thiết bị của mạng Z-Wave này.</translation>
    </message>
    <message>
        <source>Whether this server offers Z-Wave is not known.</source>
        <translation>Không rõ máy chủ này có cung cấp Z-Wave hay không.</translation>
    </message>
</context>
<context>
    <name>ZWaveNetworkPage</name>
    <message>
        <source>Z-Wave network</source>
        <translation>Mạng Z-Wave</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Ngừng chờ</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Mạng này không còn trên máy chủ.</translation>
    </message>
    <message>
        <source>%1 · home ID %2 · %3</source>
        <translation>%1 · ID nhà %2 · %3</translation>
    </message>
    <message>
        <source>Include a device</source>
        <translation>Thêm thiết bị vào mạng</translation>
    </message>
    <message>
        <source>Start including a device</source>
        <translation>Bắt đầu thêm thiết bị</translation>
    </message>
    <message>
        <source>Exclude a device</source>
        <translation>Loại thiết bị khỏi mạng</translation>
    </message>
    <message>
        <source>Start excluding a device</source>
        <translation>Bắt đầu loại thiết bị</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Mọi thiết bị đều đã kết nối.</translation>
    </message>
    <message>
        <source>Search by name, product or maker</source>
        <translation>Tìm theo tên, sản phẩm hoặc nhà sản xuất</translation>
    </message>
    <message>
        <source>No device has been included in this network yet. Include one with the button above.</source>
        <translation>Chưa có thiết bị nào được thêm vào mạng này. Hãy thêm bằng nút ở trên.</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Không có thiết bị nào khớp với tìm kiếm.</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Thiết bị %1</translation>
    </message>
    <message>
        <source>Remove %1 from the network? The device has failed and does not answer any more.</source>
        <translation>Xóa %1 khỏi mạng? Thiết bị đã hỏng và không còn phản hồi.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove failed device</source>
        <translation>Xóa thiết bị hỏng</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>The network waits for a new device. Start the inclusion on the device, usually by pressing its button.</source>
        <translation>Mạng đang chờ thiết bị mới. Hãy bắt đầu thêm trên thiết bị, thường bằng cách nhấn nút của thiết bị.</translation>
    </message>
    <message>
        <source>The network waits for a device to leave. Start the exclusion on the device, usually by pressing its button.</source>
        <translation>Mạng đang chờ thiết bị rời đi. Hãy bắt đầu loại trên thiết bị, thường bằng cách nhấn nút của thiết bị.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n thiết bị mất kết nối</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Đang tải các thiết bị…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Máy chủ này không liệt kê các thiết bị trong mạng Z-Wave của mình.</translation>
    </message>
</context>
<context>
    <name>ZWaveNodePage</name>
    <message>
        <source>Z-Wave device</source>
        <translation>Thiết bị Z-Wave</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Thiết bị %1</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Thiết bị này không còn trong mạng.</translation>
    </message>
    <message>
        <source>The controller is still setting up this device.</source>
        <translation>Bộ điều khiển vẫn đang thiết lập thiết bị này.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Nhà sản xuất</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Sản phẩm</translation>
    </message>
    <message>
        <source>%1 (type %2, id %3)</source>
        <translation>%1 (loại %2, ID %3)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>ID nút</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Vai trò</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Loại thiết bị</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Chất lượng liên kết</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Truy cập được</translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation>Đang ngủ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>Khả năng</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bảo mật</translation>
    </message>
    <message>
        <source>Security mode</source>
        <translation>Chế độ bảo mật</translation>
    </message>
    <message>
        <source>Beaming</source>
        <translation>Beaming</translation>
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
        <translation>Máy chủ này không cung cấp Z-Wave.</translation>
    </message>
    <message>
        <source>There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller.</source>
        <translation>Chưa có mạng Z-Wave nào. Hãy thêm một mạng trên cổng nối tiếp của bộ điều khiển Z-Wave.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Khôi phục cài đặt gốc</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Xóa mạng</translation>
    </message>
    <message>
        <source>Home ID</source>
        <translation>ID nhà</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Bộ điều khiển</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Cổng nối tiếp</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Thêm mạng</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Reset the controller of this network to factory settings? All devices leave the network and must be included again.</source>
        <translation>Đặt lại bộ điều khiển của mạng này về cài đặt gốc? Mọi thiết bị sẽ rời mạng và phải được thêm lại.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Đặt lại mạng</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must be included in a new network again.</source>
        <translation>Xóa mạng này khỏi máy chủ? Các thiết bị của mạng phải được thêm lại vào một mạng mới.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Xóa mạng</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Đang tải các thiết bị…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Máy chủ này không liệt kê các thiết bị trong mạng Z-Wave của mình.</translation>
    </message>
</context>
<context>
    <name>ZWaveTexts</name>
    <message>
        <source>The controller is busy, or its serial port is in use already.</source>
        <translation>Bộ điều khiển đang bận hoặc cổng nối tiếp của nó đang được dùng.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>Máy chủ không biết mạng này.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Thiết bị không có trong mạng này.</translation>
    </message>
    <message>
        <source>The controller did not answer in time.</source>
        <translation>Bộ điều khiển không phản hồi kịp thời.</translation>
    </message>
    <message>
        <source>The Z-Wave controller reported an error.</source>
        <translation>Bộ điều khiển Z-Wave báo lỗi.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Đang khởi động</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Bộ điều khiển</translation>
    </message>
    <message>
        <source>Static controller</source>
        <translation>Bộ điều khiển cố định</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Thiết bị đầu cuối</translation>
    </message>
    <message>
        <source>Routing end device</source>
        <translation>Thiết bị đầu cuối có định tuyến</translation>
    </message>
    <message>
        <source>Central controller</source>
        <translation>Bộ điều khiển trung tâm</translation>
    </message>
    <message>
        <source>Sub-controller</source>
        <translation>Bộ điều khiển phụ</translation>
    </message>
    <message>
        <source>Portable controller</source>
        <translation>Bộ điều khiển di động</translation>
    </message>
    <message>
        <source>Portable reporting controller</source>
        <translation>Bộ điều khiển di động có báo cáo</translation>
    </message>
    <message>
        <source>Portable end device</source>
        <translation>Thiết bị đầu cuối di động</translation>
    </message>
    <message>
        <source>Always-on end device</source>
        <translation>Thiết bị đầu cuối luôn bật</translation>
    </message>
    <message>
        <source>Reporting sleeping end device</source>
        <translation>Thiết bị đầu cuối ngủ có báo cáo</translation>
    </message>
    <message>
        <source>Listening sleeping end device</source>
        <translation>Thiết bị đầu cuối ngủ có lắng nghe</translation>
    </message>
    <message>
        <source>Unknown device type</source>
        <translation>Loại thiết bị không rõ</translation>
    </message>
    <message>
        <source>Simple display</source>
        <translation>Màn hình đơn giản</translation>
    </message>
    <message>
        <source>Door lock keypad</source>
        <translation>Bàn phím khóa cửa</translation>
    </message>
    <message>
        <source>Fan switch</source>
        <translation>Công tắc quạt</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Cổng nối</translation>
    </message>
    <message>
        <source>Light dimmer switch</source>
        <translation>Công tắc điều chỉnh độ sáng</translation>
    </message>
    <message>
        <source>On/off power switch</source>
        <translation>Công tắc bật/tắt nguồn</translation>
    </message>
    <message>
        <source>Power strip</source>
        <translation>Ổ cắm kéo dài</translation>
    </message>
    <message>
        <source>Audio/video remote control</source>
        <translation>Điều khiển từ xa âm thanh/video</translation>
    </message>
    <message>
        <source>Multi-purpose remote control</source>
        <translation>Điều khiển từ xa đa năng</translation>
    </message>
    <message>
        <source>Simple remote control</source>
        <translation>Điều khiển từ xa đơn giản</translation>
    </message>
    <message>
        <source>Key fob</source>
        <translation>Móc khóa điều khiển</translation>
    </message>
    <message>
        <source>Notification sensor</source>
        <translation>Cảm biến thông báo</translation>
    </message>
    <message>
        <source>Smoke alarm</source>
        <translation>Báo động khói</translation>
    </message>
    <message>
        <source>Carbon monoxide alarm</source>
        <translation>Báo động khí CO</translation>
    </message>
    <message>
        <source>Carbon dioxide alarm</source>
        <translation>Báo động khí CO2</translation>
    </message>
    <message>
        <source>Heat alarm</source>
        <translation>Báo động nhiệt</translation>
    </message>
    <message>
        <source>Water alarm</source>
        <translation>Báo động nước</translation>
    </message>
    <message>
        <source>Access control sensor</source>
        <translation>Cảm biến kiểm soát ra vào</translation>
    </message>
    <message>
        <source>Home security sensor</source>
        <translation>Cảm biến an ninh nhà</translation>
    </message>
    <message>
        <source>Power management sensor</source>
        <translation>Cảm biến quản lý nguồn</translation>
    </message>
    <message>
        <source>System sensor</source>
        <translation>Cảm biến hệ thống</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Báo động khẩn cấp</translation>
    </message>
    <message>
        <source>Clock sensor</source>
        <translation>Cảm biến đồng hồ</translation>
    </message>
    <message>
        <source>Multi-device alarm sensor</source>
        <translation>Cảm biến báo động đa thiết bị</translation>
    </message>
    <message>
        <source>Multilevel sensor</source>
        <translation>Cảm biến đa mức</translation>
    </message>
    <message>
        <source>Air temperature sensor</source>
        <translation>Cảm biến nhiệt độ không khí</translation>
    </message>
    <message>
        <source>General purpose sensor</source>
        <translation>Cảm biến đa dụng</translation>
    </message>
    <message>
        <source>Luminance sensor</source>
        <translation>Cảm biến độ rọi</translation>
    </message>
    <message>
        <source>Power sensor</source>
        <translation>Cảm biến công suất</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Cảm biến độ ẩm</translation>
    </message>
    <message>
        <source>Velocity sensor</source>
        <translation>Cảm biến vận tốc</translation>
    </message>
    <message>
        <source>Direction sensor</source>
        <translation>Cảm biến hướng</translation>
    </message>
    <message>
        <source>Atmospheric pressure sensor</source>
        <translation>Cảm biến áp suất khí quyển</translation>
    </message>
    <message>
        <source>Barometric pressure sensor</source>
        <translation>Cảm biến khí áp</translation>
    </message>
    <message>
        <source>Solar radiation sensor</source>
        <translation>Cảm biến bức xạ mặt trời</translation>
    </message>
    <message>
        <source>Dew point sensor</source>
        <translation>Cảm biến điểm sương</translation>
    </message>
    <message>
        <source>Rain rate sensor</source>
        <translation>Cảm biến lượng mưa</translation>
    </message>
    <message>
        <source>Tide level sensor</source>
        <translation>Cảm biến mực thủy triều</translation>
    </message>
    <message>
        <source>Weight sensor</source>
        <translation>Cảm biến trọng lượng</translation>
    </message>
    <message>
        <source>Voltage sensor</source>
        <translation>Cảm biến điện áp</translation>
    </message>
    <message>
        <source>Current sensor</source>
        <translation>Cảm biến dòng điện</translation>
    </message>
    <message>
        <source>Carbon dioxide level sensor</source>
        <translation>Cảm biến nồng độ CO2</translation>
    </message>
    <message>
        <source>Air flow sensor</source>
        <translation>Cảm biến lưu lượng khí</translation>
    </message>
    <message>
        <source>Tank capacity sensor</source>
        <translation>Cảm biến dung tích bồn</translation>
    </message>
    <message>
        <source>Distance sensor</source>
        <translation>Cảm biến khoảng cách</translation>
    </message>
    <message>
        <source>Angle position sensor</source>
        <translation>Cảm biến góc</translation>
    </message>
    <message>
        <source>Rotation sensor</source>
        <translation>Cảm biến vòng quay</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Cảm biến nhiệt độ nước</translation>
    </message>
    <message>
        <source>Soil temperature sensor</source>
        <translation>Cảm biến nhiệt độ đất</translation>
    </message>
    <message>
        <source>Seismic intensity sensor</source>
        <translation>Cảm biến cường độ địa chấn</translation>
    </message>
    <message>
        <source>Seismic magnitude sensor</source>
        <translation>Cảm biến độ lớn địa chấn</translation>
    </message>
    <message>
        <source>Ultraviolet sensor</source>
        <translation>Cảm biến tia cực tím</translation>
    </message>
    <message>
        <source>Electrical resistivity sensor</source>
        <translation>Cảm biến điện trở suất</translation>
    </message>
    <message>
        <source>Electrical conductivity sensor</source>
        <translation>Cảm biến độ dẫn điện</translation>
    </message>
    <message>
        <source>Loudness sensor</source>
        <translation>Cảm biến độ ồn</translation>
    </message>
    <message>
        <source>Moisture sensor</source>
        <translation>Cảm biến độ ẩm đất</translation>
    </message>
    <message>
        <source>Frequency sensor</source>
        <translation>Cảm biến tần số</translation>
    </message>
    <message>
        <source>Time sensor</source>
        <translation>Cảm biến thời gian</translation>
    </message>
    <message>
        <source>Target temperature sensor</source>
        <translation>Cảm biến nhiệt độ mục tiêu</translation>
    </message>
    <message>
        <source>Multi-device sensor</source>
        <translation>Cảm biến đa thiết bị</translation>
    </message>
    <message>
        <source>Set-top box</source>
        <translation>Đầu thu truyền hình</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Còi báo động</translation>
    </message>
    <message>
        <source>Sub-energy meter</source>
        <translation>Đồng hồ điện phụ</translation>
    </message>
    <message>
        <source>Sub-system controller</source>
        <translation>Bộ điều khiển hệ thống con</translation>
    </message>
    <message>
        <source>HVAC thermostat</source>
        <translation>Bộ điều nhiệt HVAC</translation>
    </message>
    <message>
        <source>Setback thermostat</source>
        <translation>Bộ điều nhiệt hạ nhiệt độ</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Tivi</translation>
    </message>
    <message>
        <source>Open/close valve</source>
        <translation>Van đóng/mở</translation>
    </message>
    <message>
        <source>Wall controller</source>
        <translation>Bộ điều khiển gắn tường</translation>
    </message>
    <message>
        <source>Whole-home meter</source>
        <translation>Đồng hồ điện toàn nhà</translation>
    </message>
    <message>
        <source>Window covering without position</source>
        <translation>Rèm cửa không có vị trí</translation>
    </message>
    <message>
        <source>Window covering, endpoint aware</source>
        <translation>Rèm cửa, nhận biết điểm cuối</translation>
    </message>
    <message>
        <source>Window covering with position, endpoint aware</source>
        <translation>Rèm cửa có vị trí, nhận biết điểm cuối</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Chính</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Phụ</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Cầu nối</translation>
    </message>
    <message>
        <source>static update controller</source>
        <translation>bộ điều khiển cập nhật tĩnh</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>hỏng</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>truy cập được</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>không truy cập được</translation>
    </message>
    <message>
        <source>asleep</source>
        <translation>đang ngủ</translation>
    </message>
    <message>
        <source>link %1 %</source>
        <translation>liên kết %1 %</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Not secured</source>
        <translation>Không bảo mật</translation>
    </message>
    <message>
        <source>S2 Access Control</source>
        <translation>S2 Kiểm soát truy cập</translation>
    </message>
    <message>
        <source>S2 Authenticated</source>
        <translation>S2 Đã xác thực</translation>
    </message>
    <message>
        <source>S2 Unauthenticated</source>
        <translation>S2 Chưa xác thực</translation>
    </message>
    <message>
        <source>S0 (older security)</source>
        <translation>S0 (bảo mật cũ)</translation>
    </message>
    <message>
        <source>a security class this app does not know (%1)</source>
        <translation>một lớp bảo mật mà ứng dụng không biết (%1)</translation>
    </message>
</context>
<context>
    <name>ZigbeeAddNetworkPage</name>
    <message>
        <source>Add a Zigbee network</source>
        <translation>Thêm mạng Zigbee</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Thêm mạng</translation>
    </message>
    <message>
        <source>Zigbee adapters</source>
        <translation>Bộ chuyển đổi Zigbee</translation>
    </message>
    <message>
        <source>No free Zigbee adapter was recognised on the server.</source>
        <translation>Không nhận ra bộ chuyển đổi Zigbee trống nào trên máy chủ.</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Cổng nối tiếp</translation>
    </message>
    <message>
        <source>No other free serial port on the server.</source>
        <translation>Không còn cổng nối tiếp trống nào khác trên máy chủ.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Hệ thống nền</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Tốc độ baud</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kênh</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Đang thêm…</translation>
    </message>
    <message>
        <source>This server does not list its Zigbee adapters.</source>
        <translation>Máy chủ này không liệt kê các bộ điều hợp Zigbee của mình.</translation>
    </message>
</context>
<context>
    <name>ZigbeeManager</name>
    <message>
        <source>The Zigbee adapters could not be loaded.</source>
        <translation>Không thể tải các bộ điều hợp Zigbee.</translation>
    </message>
    <message>
        <source>The Zigbee networks could not be loaded.</source>
        <translation>Không thể tải các mạng Zigbee.</translation>
    </message>
    <message>
        <source>The devices of this Zigbee network could not be loaded.</source>
        <translation>Không thể tải các thiết bị của mạng Zigbee này.</translation>
    </message>
    <message>
        <source>The Zigbee back-ends of the server could not be loaded.</source>
        <translation>Không thể tải các back-end Zigbee của máy chủ.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNetworkPage</name>
    <message>
        <source>Zigbee network</source>
        <translation>Mạng Zigbee</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Mạng này không còn trên máy chủ.</translation>
    </message>
    <message>
        <source>%1 · channel %2 · PAN ID %3</source>
        <translation>%1 · kênh %2 · PAN ID %3</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Cấu trúc mạng</translation>
    </message>
    <message>
        <source>New devices cannot join now.</source>
        <translation>Hiện thiết bị mới không thể tham gia.</translation>
    </message>
    <message>
        <source>Open for new devices</source>
        <translation>Mở cho thiết bị mới</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Gia hạn</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Search by maker, model or address</source>
        <translation>Tìm theo nhà sản xuất, kiểu máy hoặc địa chỉ</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Không có thiết bị nào khớp với tìm kiếm.</translation>
    </message>
    <message>
        <source>No device has joined this network yet.</source>
        <translation>Chưa có thiết bị nào tham gia mạng này.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · last seen %4</source>
        <translation>%1 · %2 · liên kết %3 % · thấy lần cuối %4</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>truy cập được</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>không truy cập được</translation>
    </message>
    <message>
        <source>Remove %1 from the network?</source>
        <translation>Xóa %1 khỏi mạng?</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Khôi phục cài đặt gốc</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Xóa mạng</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Xóa thiết bị</translation>
    </message>
    <message>
        <source>Remove the device</source>
        <translation>Xóa thiết bị</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Reset this network to factory settings? All devices leave it and must join again.</source>
        <translation>Đặt lại mạng này về cài đặt gốc? Mọi thiết bị sẽ rời mạng và phải tham gia lại.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Đặt lại mạng</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must join a new network again.</source>
        <translation>Xóa mạng này khỏi máy chủ? Các thiết bị của mạng phải tham gia lại một mạng mới.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Xóa mạng</translation>
    </message>
    <message>
        <source>Open for %1 s</source>
        <translation>Mở trong %1 giây</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Đang tải các thiết bị…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Máy chủ này không liệt kê các thiết bị trong mạng Zigbee của mình.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNodePage</name>
    <message>
        <source>Zigbee device</source>
        <translation>Thiết bị Zigbee</translation>
    </message>
    <message>
        <source>unknown device</source>
        <translation>thiết bị không rõ</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Thiết bị này không còn trong mạng.</translation>
    </message>
    <message>
        <source>IEEE address</source>
        <translation>Địa chỉ IEEE</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Địa chỉ mạng</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Nhà sản xuất</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Kiểu máy</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Truy cập được</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Receiver on when idle</source>
        <translation>Bật thu khi rảnh</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Chất lượng liên kết</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Thấy lần cuối</translation>
    </message>
    <message>
        <source>Endpoints</source>
        <translation>Điểm cuối</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Điểm cuối %1</translation>
    </message>
    <message>
        <source>Input clusters</source>
        <translation>Cluster đầu vào</translation>
    </message>
    <message>
        <source>Output clusters</source>
        <translation>Cluster đầu ra</translation>
    </message>
    <message>
        <source>Bindings</source>
        <translation>Liên kết trực tiếp</translation>
    </message>
    <message>
        <source>This device is bound to nothing.</source>
        <translation>Thiết bị này không liên kết trực tiếp với gì.</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to group %3</source>
        <translation>%1 của điểm cuối %2 tới nhóm %3</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to %3, endpoint %4</source>
        <translation>%1 của điểm cuối %2 tới %3, điểm cuối %4</translation>
    </message>
    <message>
        <source>Remove binding</source>
        <translation>Xóa liên kết trực tiếp</translation>
    </message>
    <message>
        <source>Remove this binding? The device no longer controls its target directly.</source>
        <translation>Xóa liên kết trực tiếp này? Thiết bị sẽ không còn điều khiển trực tiếp đối tượng đích.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove the binding</source>
        <translation>Xóa liên kết trực tiếp</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Điểm cuối</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Bind to</source>
        <translation>Liên kết tới</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>một thiết bị</translation>
    </message>
    <message>
        <source>a group</source>
        <translation>một nhóm</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Its endpoint</source>
        <translation>Điểm cuối của đích</translation>
    </message>
    <message>
        <source>This device reports no endpoints yet, so nothing can be bound to it.</source>
        <translation>Thiết bị này chưa báo điểm cuối nào nên không thể liên kết gì với nó.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Nhóm</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Bind to group %1</source>
        <translation>Liên kết tới nhóm %1</translation>
    </message>
    <message>
        <source>Bind to %1</source>
        <translation>Liên kết tới %1</translation>
    </message>
    <message>
        <source>Neighbors</source>
        <translation>Thiết bị lân cận</translation>
    </message>
    <message>
        <source>No neighbors reported.</source>
        <translation>Không có thiết bị lân cận nào được báo.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · depth %4</source>
        <translation>%1 · %2 · liên kết %3 % · độ sâu %4</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Tuyến</translation>
    </message>
    <message>
        <source>No routes reported.</source>
        <translation>Không có tuyến nào được báo.</translation>
    </message>
    <message>
        <source>To %1 via %2 · %3</source>
        <translation>Tới %1 qua %2 · %3</translation>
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
        <translation>Máy chủ này không cung cấp Zigbee.</translation>
    </message>
    <message>
        <source>There is no Zigbee network yet. Add one on a free adapter of the server.</source>
        <translation>Chưa có mạng Zigbee nào. Hãy thêm một mạng trên bộ chuyển đổi trống của máy chủ.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kênh</translation>
    </message>
    <message>
        <source>PAN ID</source>
        <translation>PAN ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Địa chỉ MAC</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Hệ thống nền</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Cổng nối tiếp</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Mọi thiết bị đều đã kết nối.</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Thêm mạng</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n thiết bị mất kết nối</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Đang tải các thiết bị…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Máy chủ này không liệt kê các thiết bị trong mạng Zigbee của mình.</translation>
    </message>
</context>
<context>
    <name>ZigbeeTexts</name>
    <message>
        <source>The adapter is not available on the server.</source>
        <translation>Bộ chuyển đổi không khả dụng trên máy chủ.</translation>
    </message>
    <message>
        <source>Another network already uses this adapter.</source>
        <translation>Một mạng khác đã dùng bộ chuyển đổi này.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>Máy chủ không biết mạng này.</translation>
    </message>
    <message>
        <source>The network cannot be opened for that long.</source>
        <translation>Không thể mở mạng lâu như vậy.</translation>
    </message>
    <message>
        <source>The network is offline.</source>
        <translation>Mạng đang ngoại tuyến.</translation>
    </message>
    <message>
        <source>The server does not know this backend.</source>
        <translation>Máy chủ không biết hệ thống nền này.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Thiết bị không có trong mạng này.</translation>
    </message>
    <message>
        <source>The server does not allow this.</source>
        <translation>Máy chủ không cho phép việc này.</translation>
    </message>
    <message>
        <source>The adapter cannot use this channel.</source>
        <translation>Bộ chuyển đổi không dùng được kênh này.</translation>
    </message>
    <message>
        <source>The Zigbee network reported an error.</source>
        <translation>Mạng Zigbee báo lỗi.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Thiết bị không phản hồi kịp thời.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Đang khởi động</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Đang cập nhật</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Coordinator</source>
        <translation>Bộ điều phối</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Bộ định tuyến</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Thiết bị đầu cuối</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Chưa thiết lập</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Đang thiết lập</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Đã thiết lập</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Đang dùng</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Nút cha</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Nút con</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Nút ngang hàng</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Former child</source>
        <translation>Nút con cũ</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Đang hoạt động</translation>
    </message>
    <message>
        <source>Being discovered</source>
        <translation>Đang được dò tìm</translation>
    </message>
    <message>
        <source>Discovery failed</source>
        <translation>Dò tìm thất bại</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Không hoạt động</translation>
    </message>
    <message>
        <source>Being checked</source>
        <translation>Đang được kiểm tra</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Cơ bản</translation>
    </message>
    <message>
        <source>Power configuration</source>
        <translation>Cấu hình nguồn</translation>
    </message>
    <message>
        <source>Device temperature</source>
        <translation>Nhiệt độ thiết bị</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Nhận dạng</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Nhóm</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Cảnh</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Bật/Tắt</translation>
    </message>
    <message>
        <source>On/Off switch configuration</source>
        <translation>Cấu hình công tắc bật/tắt</translation>
    </message>
    <message>
        <source>Level control</source>
        <translation>Điều khiển mức</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Báo động</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Thời gian</translation>
    </message>
    <message>
        <source>Signal strength location</source>
        <translation>Định vị theo cường độ tín hiệu</translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation>Đầu vào tương tự</translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation>Đầu ra tương tự</translation>
    </message>
    <message>
        <source>Analog value</source>
        <translation>Giá trị tương tự</translation>
    </message>
    <message>
        <source>Binary input</source>
        <translation>Đầu vào nhị phân</translation>
    </message>
    <message>
        <source>Binary output</source>
        <translation>Đầu ra nhị phân</translation>
    </message>
    <message>
        <source>Binary value</source>
        <translation>Giá trị nhị phân</translation>
    </message>
    <message>
        <source>Multistate input</source>
        <translation>Đầu vào đa trạng thái</translation>
    </message>
    <message>
        <source>Multistate output</source>
        <translation>Đầu ra đa trạng thái</translation>
    </message>
    <message>
        <source>Multistate value</source>
        <translation>Giá trị đa trạng thái</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Đưa vào vận hành</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <source>Poll control</source>
        <translation>Điều khiển thăm dò</translation>
    </message>
    <message>
        <source>Shade configuration</source>
        <translation>Cấu hình rèm che</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>Khóa cửa</translation>
    </message>
    <message>
        <source>Window covering</source>
        <translation>Rèm cửa</translation>
    </message>
    <message>
        <source>Pump configuration and control</source>
        <translation>Cấu hình và điều khiển bơm</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation>Bộ điều nhiệt</translation>
    </message>
    <message>
        <source>Fan control</source>
        <translation>Điều khiển quạt</translation>
    </message>
    <message>
        <source>Dehumidification control</source>
        <translation>Điều khiển hút ẩm</translation>
    </message>
    <message>
        <source>Thermostat user interface</source>
        <translation>Giao diện người dùng bộ điều nhiệt</translation>
    </message>
    <message>
        <source>Color control</source>
        <translation>Điều khiển màu</translation>
    </message>
    <message>
        <source>Ballast configuration</source>
        <translation>Cấu hình chấn lưu</translation>
    </message>
    <message>
        <source>Illuminance measurement</source>
        <translation>Đo độ rọi</translation>
    </message>
    <message>
        <source>Illuminance level sensing</source>
        <translation>Cảm nhận mức độ rọi</translation>
    </message>
    <message>
        <source>Temperature measurement</source>
        <translation>Đo nhiệt độ</translation>
    </message>
    <message>
        <source>Pressure measurement</source>
        <translation>Đo áp suất</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>Đo lưu lượng</translation>
    </message>
    <message>
        <source>Humidity measurement</source>
        <translation>Đo độ ẩm</translation>
    </message>
    <message>
        <source>Occupancy sensing</source>
        <translation>Cảm biến có người</translation>
    </message>
    <message>
        <source>Security zone</source>
        <translation>Vùng an ninh</translation>
    </message>
    <message>
        <source>Security control panel</source>
        <translation>Bảng điều khiển an ninh</translation>
    </message>
    <message>
        <source>Warning device</source>
        <translation>Thiết bị cảnh báo</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Giá</translation>
    </message>
    <message>
        <source>Demand response and load control</source>
        <translation>Đáp ứng nhu cầu và điều khiển phụ tải</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Đo đếm</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Nhắn tin</translation>
    </message>
    <message>
        <source>Tunneling</source>
        <translation>Tạo đường hầm</translation>
    </message>
    <message>
        <source>Key establishment</source>
        <translation>Thiết lập khóa</translation>
    </message>
    <message>
        <source>Touchlink commissioning</source>
        <translation>Đưa vào vận hành Touchlink</translation>
    </message>
    <message>
        <source>Appliance control</source>
        <translation>Điều khiển thiết bị gia dụng</translation>
    </message>
    <message>
        <source>Appliance identification</source>
        <translation>Nhận dạng thiết bị gia dụng</translation>
    </message>
    <message>
        <source>Appliance events and alerts</source>
        <translation>Sự kiện và cảnh báo thiết bị gia dụng</translation>
    </message>
    <message>
        <source>Appliance statistics</source>
        <translation>Thống kê thiết bị gia dụng</translation>
    </message>
    <message>
        <source>Electrical measurement</source>
        <translation>Đo lường điện</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Chẩn đoán</translation>
    </message>
    <message>
        <source>Green Power</source>
        <translation>Green Power</translation>
    </message>
    <message>
        <source>Maker-specific</source>
        <translation>Riêng của nhà sản xuất</translation>
    </message>
    <message>
        <source>Cluster %1</source>
        <translation>Cluster %1</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Điểm cuối %1</translation>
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
        <translation>không bao giờ</translation>
    </message>
    <message>
        <source>Any channel</source>
        <translation>Kênh bất kỳ</translation>
    </message>
    <message>
        <source>Light-link channels (11, 15, 20, 25)</source>
        <translation>Kênh Light-link (11, 15, 20, 25)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kênh %1</translation>
    </message>
</context>
<context>
    <name>ZigbeeTopologyPage</name>
    <message>
        <source>Network topology</source>
        <translation>Cấu trúc mạng</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Mạng này không còn trên máy chủ.</translation>
    </message>
    <message>
        <source>The stronger the line between two devices, the better their link.</source>
        <translation>Đường nối giữa hai thiết bị càng đậm thì liên kết càng tốt.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message numerus="yes">
        <source>This network has %n device(s), too many to draw. The network&apos;s page lists them all.</source>
        <translation>
            <numerusform>Mạng này có %n thiết bị, quá nhiều để vẽ. Trang của mạng liệt kê tất cả.</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Đang tải các thiết bị…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Máy chủ này không liệt kê các thiết bị trong mạng Zigbee của mình.</translation>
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
        <translation>Xóa máy chủ</translation>
    </message>
    <message>
        <source>Remove %1? Its login, pinned certificate and settings on this device are forgotten.</source>
        <translation>Xóa %1? Thông tin đăng nhập, chứng chỉ đã ghim và cài đặt của máy chủ này trên thiết bị này sẽ bị xóa.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>ZintuConfiguration</name>
    <message>
        <source>The server&apos;s configuration could not be loaded.</source>
        <translation>Không thể tải cấu hình của máy chủ.</translation>
    </message>
    <message>
        <source>The MQTT broker&apos;s interfaces could not be loaded.</source>
        <translation>Không thể tải các giao diện của MQTT broker.</translation>
    </message>
    <message>
        <source>The MQTT client policies could not be loaded.</source>
        <translation>Không thể tải các chính sách máy khách MQTT.</translation>
    </message>
    <message>
        <source>The backups could not be listed.</source>
        <translation>Không thể liệt kê các bản sao lưu.</translation>
    </message>
</context>
<context>
    <name>ZintuConnection</name>
    <message>
        <source>The proxy did not answer in time</source>
        <translation>Proxy không trả lời kịp thời</translation>
    </message>
</context>
<context>
    <name>ZintuEnergy</name>
    <message>
        <source>The chargers&apos; settings could not be loaded.</source>
        <translation>Không thể tải cài đặt của các bộ sạc.</translation>
    </message>
    <message>
        <source>The charging schedules could not be loaded.</source>
        <translation>Không thể tải lịch sạc.</translation>
    </message>
    <message>
        <source>The spot-market providers could not be loaded.</source>
        <translation>Không thể tải các nhà cung cấp thị trường giao ngay.</translation>
    </message>
    <message>
        <source>The energy settings could not be loaded.</source>
        <translation>Không thể tải cài đặt năng lượng.</translation>
    </message>
</context>
<context>
    <name>ZoneCard</name>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>ZonePage</name>
    <message>
        <source>Removed zone</source>
        <translation>Vùng đã bị xóa</translation>
    </message>
    <message>
        <source>a thing</source>
        <translation>một thiết bị</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Thêm %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>The server removed this zone.</source>
        <translation>Máy chủ đã xóa vùng này.</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Nhiệt độ đặt</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Chế độ chờ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Đặt</translation>
    </message>
    <message>
        <source>Standby %1</source>
        <translation>Chế độ chờ %1</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Ghi đè</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Chế độ</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Nhiệt độ đặt</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Phút</translation>
    </message>
    <message>
        <source>Remove the override</source>
        <translation>Bỏ ghi đè</translation>
    </message>
    <message>
        <source>Override the setpoint</source>
        <translation>Ghi đè nhiệt độ đặt</translation>
    </message>
    <message>
        <source>Override to %1</source>
        <translation>Ghi đè thành %1</translation>
    </message>
    <message>
        <source>Week schedule</source>
        <translation>Lịch tuần</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Bộ điều nhiệt</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Cảm biến cửa sổ</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>Cảm biến trong nhà</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Cảm biến ngoài trời</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
</context>
<context>
    <name>ZoneSummary</name>
    <message>
        <source>Setpoint now</source>
        <translation>Nhiệt độ đặt hiện tại</translation>
    </message>
    <message>
        <source>Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³</source>
        <translation>Độ ẩm %1 % · VOC %2 · PM2.5 %3 µg/m³</translation>
    </message>
</context>
<context>
    <name>ZoneTexts</name>
    <message>
        <source>Monday</source>
        <translation>Thứ Hai</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Thứ Ba</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Thứ Tư</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thứ Năm</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Thứ Sáu</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Thứ Bảy</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Chủ Nhật</translation>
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
        <translation>Điều hòa không khí</translation>
    </message>
    <message>
        <source>New zone</source>
        <translation>Vùng mới</translation>
    </message>
    <message>
        <source>This server has no air-conditioning zones yet.</source>
        <translation>Máy chủ này chưa có vùng điều hòa không khí nào.</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Xóa vùng</translation>
    </message>
    <message>
        <source>Remove the zone “%1”? Its schedule and its assignments go with it.</source>
        <translation>Xóa vùng “%1”? Lịch và các thiết bị được gán của vùng cũng bị xóa theo.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Xóa %1</translation>
    </message>
    <message>
        <source>New zone %1</source>
        <translation>Vùng mới %1</translation>
    </message>
    <message>
        <source>Rename zone</source>
        <translation>Đổi tên vùng</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Rename to %1</source>
        <translation>Đổi tên thành %1</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n vùng</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>description for accesscontroltemplates</name>
    <message>
        <source>Alert me on denied access attempts</source>
        <translation>Cảnh báo khi có lần truy cập bị từ chối</translation>
    </message>
    <message>
        <source>Notify my about access</source>
        <translation>Thông báo cho tôi về việc truy cập</translation>
    </message>
    <message>
        <source>Notify my about user access</source>
        <translation>Thông báo cho tôi về việc truy cập của người dùng</translation>
    </message>
</context>
<context>
    <name>description for buttontemplates</name>
    <message>
        <source>Turn on lights</source>
        <translation>Bật đèn</translation>
    </message>
    <message>
        <source>Turn off lights</source>
        <translation>Tắt đèn</translation>
    </message>
    <message>
        <source>Switch a light</source>
        <translation>Bật/tắt một đèn</translation>
    </message>
    <message>
        <source>Turn off all lights</source>
        <translation>Tắt tất cả đèn</translation>
    </message>
</context>
<context>
    <name>description for daylightsensor</name>
    <message>
        <source>Turn on a light while it&apos;s dark outside</source>
        <translation>Bật đèn khi trời tối bên ngoài</translation>
    </message>
    <message>
        <source>Turn on a light when it gets dark outside</source>
        <translation>Bật đèn khi trời bắt đầu tối</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Bật tất cả đèn khi trời bắt đầu tối</translation>
    </message>
</context>
<context>
    <name>description for doorbellruletemplates</name>
    <message>
        <source>Alert on doorbell ring</source>
        <translation>Cảnh báo khi chuông cửa reo</translation>
    </message>
</context>
<context>
    <name>description for irrigationtemplates</name>
    <message>
        <source>Schedule an irrigation</source>
        <translation>Lên lịch tưới</translation>
    </message>
</context>
<context>
    <name>description for lighttemplates</name>
    <message>
        <source>Wake up with light</source>
        <translation>Thức dậy cùng ánh sáng</translation>
    </message>
</context>
<context>
    <name>description for mediatemplates</name>
    <message>
        <source>Dim light while watching TV</source>
        <translation>Giảm độ sáng đèn khi xem TV</translation>
    </message>
    <message>
        <source>Automatic night mode</source>
        <translation>Chế độ ban đêm tự động</translation>
    </message>
    <message>
        <source>Play/pause music by button press</source>
        <translation>Phát/tạm dừng nhạc bằng nút bấm</translation>
    </message>
    <message>
        <source>Toggle mute by button press</source>
        <translation>Bật/tắt tiếng bằng nút bấm</translation>
    </message>
    <message>
        <source>Increase volume by button press</source>
        <translation>Tăng âm lượng bằng nút bấm</translation>
    </message>
    <message>
        <source>Decrease volume by button press</source>
        <translation>Giảm âm lượng bằng nút bấm</translation>
    </message>
</context>
<context>
    <name>description for notificationtemplates</name>
    <message>
        <source>Notify me when a device runs out of battery</source>
        <translation>Thông báo cho tôi khi thiết bị hết pin</translation>
    </message>
    <message>
        <source>Notify me when something dries out</source>
        <translation>Thông báo cho tôi khi đất bị khô</translation>
    </message>
    <message>
        <source>Notify me when a thing gets disconnected</source>
        <translation>Thông báo cho tôi khi thiết bị mất kết nối</translation>
    </message>
    <message>
        <source>Notify me when a thing connects</source>
        <translation>Thông báo cho tôi khi thiết bị kết nối</translation>
    </message>
</context>
<context>
    <name>description for presencesensortemplates</name>
    <message>
        <source>Turn on something while being present</source>
        <translation>Bật thiết bị khi có người</translation>
    </message>
    <message>
        <source>Turn off something when leaving</source>
        <translation>Tắt thiết bị khi rời đi</translation>
    </message>
    <message>
        <source>Turn off everything when leaving</source>
        <translation>Tắt mọi thứ khi rời đi</translation>
    </message>
    <message>
        <source>Turn off all lights when leaving</source>
        <translation>Tắt tất cả đèn khi rời đi</translation>
    </message>
    <message>
        <source>Turn on something when arriving</source>
        <translation>Bật thiết bị khi về đến nơi</translation>
    </message>
</context>
<context>
    <name>description for smartmetertemplates</name>
    <message>
        <source>Charge my car while producing energy</source>
        <translation>Sạc xe khi đang sản xuất điện</translation>
    </message>
    <message>
        <source>Turn on heating while producing energy</source>
        <translation>Bật sưởi khi đang sản xuất điện</translation>
    </message>
</context>
<context>
    <name>description for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation>Đặt nhiệt độ khi tôi ở nhà</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for accesscontroltemplates</name>
    <message>
        <source>Denied access attempt on %0</source>
        <translation>Lần truy cập bị từ chối tại %0</translation>
    </message>
    <message>
        <source>Access granted on %0</source>
        <translation>Được phép truy cập tại %0</translation>
    </message>
    <message>
        <source>Access granted to user on %0</source>
        <translation>Người dùng được phép truy cập tại %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for buttontemplates</name>
    <message>
        <source>%0 turns on %1</source>
        <translation>%0 bật %1</translation>
    </message>
    <message>
        <source>%0 turns off %1</source>
        <translation>%0 tắt %1</translation>
    </message>
    <message>
        <source>%0 switches %1</source>
        <translation>%0 bật/tắt %1</translation>
    </message>
    <message>
        <source>Turn off everything with %0</source>
        <translation>Tắt mọi thứ bằng %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for daylightsensor</name>
    <message>
        <source>Turn on %1 while it&apos;s dark outside</source>
        <translation>Bật %1 khi trời tối bên ngoài</translation>
    </message>
    <message>
        <source>Turn on %1 when it gets dark outside (%0)</source>
        <translation>Bật %1 khi trời bắt đầu tối (%0)</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Bật tất cả đèn khi trời bắt đầu tối</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for doorbellruletemplates</name>
    <message>
        <source>Alert %1 when someone is at %0</source>
        <translation>Báo %1 khi có người ở %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for irrigationtemplates</name>
    <message>
        <source>Schedule for %0</source>
        <translation>Lịch cho %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for lighttemplates</name>
    <message>
        <source>Wake up with %0</source>
        <translation>Thức dậy cùng %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for mediatemplates</name>
    <message>
        <source>%0 dims %1 for movie time</source>
        <translation>%0 giảm độ sáng %1 khi xem phim</translation>
    </message>
    <message>
        <source>Automatic night mode on %0</source>
        <translation>Chế độ ban đêm tự động trên %0</translation>
    </message>
    <message>
        <source>%1 toggles play/pause on %0</source>
        <translation>%1 phát/tạm dừng trên %0</translation>
    </message>
    <message>
        <source>%1 toggles mute on %0</source>
        <translation>%1 bật/tắt tiếng trên %0</translation>
    </message>
    <message>
        <source>%1 increases volume on %0</source>
        <translation>%1 tăng âm lượng trên %0</translation>
    </message>
    <message>
        <source>%1 decreases volume on %0</source>
        <translation>%1 giảm âm lượng trên %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for notificationtemplates</name>
    <message>
        <source>Low battery alert for %0</source>
        <translation>Cảnh báo pin yếu cho %0</translation>
    </message>
    <message>
        <source>Notify %1 when %0 dries out</source>
        <translation>Thông báo cho %1 khi %0 bị khô</translation>
    </message>
    <message>
        <source>Disconnect alert for %0</source>
        <translation>Cảnh báo mất kết nối cho %0</translation>
    </message>
    <message>
        <source>Connection notification for %0</source>
        <translation>Thông báo kết nối cho %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for presencesensortemplates</name>
    <message>
        <source>Turn on %1 while %0 reports presence</source>
        <translation>Bật %1 khi %0 báo có người</translation>
    </message>
    <message>
        <source>Turn off %1 when %0 reports leaving</source>
        <translation>Tắt %1 khi %0 báo rời đi</translation>
    </message>
    <message>
        <source>Turn off everything when %0 reports leaving</source>
        <translation>Tắt mọi thứ khi %0 báo rời đi</translation>
    </message>
    <message>
        <source>Turn off all lights when %0 reports leaving</source>
        <translation>Tắt tất cả đèn khi %0 báo rời đi</translation>
    </message>
    <message>
        <source>Turn on %1 when %0 reports arriving</source>
        <translation>Bật %1 khi %0 báo về đến nơi</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for smartmetertemplates</name>
    <message>
        <source>Smart car charging</source>
        <translation>Sạc xe thông minh</translation>
    </message>
    <message>
        <source>Smart heating</source>
        <translation>Sưởi thông minh</translation>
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
        <translation>Đặt nhiệt độ khi tôi ở nhà</translation>
    </message>
</context>
</TS>
